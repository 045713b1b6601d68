#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"
#include "client/shell/input/OpManager.h"
#include "client/shell/views/UIContent.h"
#include "engine/animation/Tween.h"

namespace Quorin {

class BattleGuide;
class Dbase;
class GuideExchangeCardBuff;
class Npc;
class PlayerInfo;
class UIBattleStage;
struct GuideInfo;

/// The tutorial: plays the rows of the guide table, and lets through only the input that each waits for. See
/// docs/tutorial.md.
class UIGuide final : public UIContent {
public:
    enum class GuideType {
        Dialog,
        LeftClick,
        LeftClickOnMap,
        RightClickOnMap,
        Custom,
        WaitEvent,
        Auto,
        WaitTipAniEnd,
        LongClick
    };

    /// What a row can name.
    using Step = std::variant<void (UIGuide::*)(), Routine (UIGuide::*)()>;

    /// Characters typed in a second.
    static constexpr float Speed = 20;

    /// Loads a new view, and starts the profile in play on the first row.
    static UIGuide& Begin();

    /// While it shows, nothing beneath the view can be touched.
    Node* Bg = nullptr;
    Node *DialogGO = nullptr, *EndSign = nullptr;
    Image* Avatar = nullptr;
    Text *Name = nullptr, *ContentText = nullptr;
    Button *DialogBtn = nullptr, *SkipBtn = nullptr, *TipContinueBtn = nullptr;
    /// Shows the text of a row that is not a dialog.
    Node* Hint = nullptr;
    Text* HintText = nullptr;

    Node* TipsTrans = nullptr;
    Node *LeftClickTip = nullptr, *RightClickTip = nullptr, *LongClickTips = nullptr, *FlagOnMapTip = nullptr;
    Node *MoveMelissa12To32Tip = nullptr, *MoveMelissa32To52Tip = nullptr, *MelissaPatternMoveTwinkleTip = nullptr,
         *ExchangeCardTwinkleTip = nullptr, *ThrowItemTip = nullptr;
    Node *CardZoneTwinkleTip = nullptr, *EnergeBarTwinkleTip = nullptr, *PatternTwinkleTip = nullptr,
         *CardTypeTwinkleTip = nullptr, *TaskBoolTwinkleTip = nullptr, *StartTrialTwinkleTip = nullptr,
         *BlankAreaTips = nullptr, *ArrowMoveTips = nullptr;

    /// Both are null outside the scripted battle.
    std::shared_ptr<BattleGuide> Battle;
    Quorin::GuideExchangeCardBuff* GuideExchangeCardBuff = nullptr;

    std::string ToModuleName() const override { return "Player"; }
    int CurID() const { return curID; }
    /// Null before the first row.
    const GuideInfo* Info() const { return info; }
    /// Whether a step is running or queued.
    bool IsBusy() const { return !Funcs.empty(); }

    void EnterGuide();
    /// Queues a step. One that does not exist is logged when its turn comes.
    void AddFunc(std::string name);
    static std::optional<Step> GetMethodByName(std::string_view name, bool matchCase = false);

    // Filling the scripted battle

    Hero* AddModelHero(const std::string& id, int x, int y, bool team);
    Npc* AddModelNPC(const std::string& id, int x, int y, bool noCounterAttack);
    ItemOnMap* AddItem(const std::string& id, int x, int y);
    void ChangeBattleCard(const std::vector<std::string>& types);

private:
    void OnCreate() override;
    void StarGuide(const Dbase*);
    void FinishGuide(const Dbase*);
    void OnEventTriggered(std::string_view name, const Dbase*);

    // Rows and the queue

    void ShowData(int id);
    GuideType Type() const;
    Routine RunFunc();
    /// Gives the routine that the step has started, if it is one.
    Weak<RunningRoutine> Run(const Step& step);
    void SetOpForbid(bool forbid) const;
    void ShowHint() const;
    void MoveOnGuide();
    void WaitForEvent();
    void RunMethod();

    // Dialogs

    Routine ShowDialogGuide();
    void Click_DialogBtn();
    void StopAniAndDirectShow();
    void AfterPrintAni();

    // Skipping

    void ReqSkipGuide();
    void Click_SkipBtn();
    void SkipGuid();
    Routine SkipGuide();

    // Clicks, drags and tips

    Routine ShowPlayerOpGuide();
    void OnOpDone();
    void SetTipPos();
    void SetFlagTip(int x, int y) const;
    Routine WaitForAniEnd(Node& tip);
    void Click_TipContinueBtn();
    Routine SetMoveGuide(std::vector<Cell> cells, Action onStart, Action onEnd);
    void SetMoving(int x, int y, int nx, int ny, Action next);
    static void SetMoveEnd(int x, int y, Action callback);
    /// The cell of the position that begins at that index.
    static Cell CellOf(const OpArgs& args, std::size_t index);

    // Script steps: waits, tips and the home base

    template <int Tenths>
    Routine WaitForTenths();
    Routine Highlight(Node& tip, const std::vector<Node*>& targets);
    void EnterMainScene();
    Routine DragonImageTwinkleStart();
    void ColseTaskBook();
    Routine TaskBoolTwinkle();
    Routine StartTrialTwinkle();
    Routine BlankArea();
    Routine ShowArrowAni();
    Routine CardZoneTwinkle();
    Routine AddEnergeBarTwinkle();
    Routine PatternTwinkle();
    Routine CardTypeTwinkle();
    Routine LongCkickSkillTips();

    // Script steps: the battle. `BT` and `Hud` throw outside it.

    BattleGuide& BT() const;
    static UIBattleStage& Hud();
    Routine EnterGuideBattle();
    Routine ExitBattleScene();
    void StartBattle();
    void LeaveBattle();
    Routine WaitForBattle();
    void InSmoke(Cell cell, std::function<void(int x, int y)> change);
    Routine AddMelissaAndDummy();
    Routine AddAsimov();
    Routine AddVitalityFruit();
    Routine AddFireJerboa();
    Routine AsimovDispear();
    void RemoveAllWarriors();
    void AddEnerge50();
    void ChangeCards();
    Routine ExchangeCard32();
    Routine GuideWalk(std::vector<Cell> cells, Node& tip);
    Routine MoveMelissa12To32();
    Routine MoveMelissa32To52();
    Routine MoveMelissa52To22();
    void ClickUseItem();
    void ThrowVitalityFruit();
    Routine HideSkillDesArea();
    void HideSkillInfo();
    Routine ChangeToSmallCardPanel();
    Routine ChangeToBigCardPanel();

    std::vector<Node*> Tips;
    /// While the scripted battle is held: the run that it lends the client's copy, and the one that copy held before,
    /// which a replay on a profile with a run under way has to give back.
    std::shared_ptr<PlayerInfo> guideRun, heldRun;
    int curID = 0;
    const GuideInfo* info = nullptr;
    bool GuideEnable = true;
    /// The first is the one that is running.
    std::deque<std::string> Funcs;
    Quorin::Tween Tween;
    bool OnPrintAni = false;
    std::optional<std::string> CurEventType;
    Node* CurTipAni = nullptr;
    /// A guided drag has begun on the right cell, and is still held.
    bool OnMoveing = false;
    /// Where a guided drag has to begin: after an early release, part of the way along.
    Cell dragFrom;
    /// The request to advance has not been answered yet.
    bool OnMsg = false;
};

Node& UIGuideLayout(UIGuide& view);

} // namespace Quorin

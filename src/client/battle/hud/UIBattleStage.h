#pragma once

#include <string>

#include "client/battle/hud/InfoPanels.h"
#include "client/battle/stage/IStageHud.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class BattleStage;
class BattleStageCardArea;
class BattleStageSettingGroup;
class BossBloodBar;
class ConfirmAndCancel;
class EquipsInBattle;
class HeroControlButts;
class InBattleOps;
class MapAniPlayer;
class MapItemOp;
class SetRoundForAni;
class TrialEffectRow;
class UIWinLoseSummery;
class UseMapItemOps;
class WinLoseCondition;
struct BattleOutcome;

/// What lies over the stage while a battle is fought. `BattleStageUIOnEvents` keeps it up to date; the same view is
/// entered again after an undo. See docs/battle-input.md.
class UIBattleStage final : public UIContent, public IStageHud, public InfoPanels {
public:
    /// The heights of the card areas above the middle of a 16:9 screen.
    static constexpr float CartpartHidePos = -642, CartpartShowPosSmall = -490, IosCartpartShowPosSmall = -470,
                           CartpartShowPosBig = 0;

    /// Null while it is not loaded.
    static UIBattleStage* Find();

    Text* RoundValue = nullptr;
    Button* EndRoundBtn = nullptr;
    Quorin::BossBloodBar* BossBloodBar = nullptr;
    MapItemOp* ItemOp = nullptr;
    HeroControlButts* HeroControlBtns = nullptr;
    Quorin::ConfirmAndCancel* ConfirmAndCancel = nullptr;
    BattleStageCardArea *CardAreaInBattleUse = nullptr, *CardAreaBig = nullptr, *CardAreaSmall = nullptr;
    BattleStageSettingGroup* SettingGroup = nullptr;
    UIWinLoseSummery* UIWinLose = nullptr;
    /// The words of the win condition, which give way to a panel; and the round counter, which stays.
    Node *RoundAndWinObj = nullptr, *RoundObj = nullptr;
    TrialEffectRow* TrialBattleEffects = nullptr;
    Quorin::EquipsInBattle* EquipsInBattle = nullptr;
    SetRoundForAni *PlayerRoundStart = nullptr, *EnemyRoundStartAni = nullptr;
    /// The banner on show.
    SetRoundForAni* CurrentRoundAni = nullptr;
    Quorin::WinLoseCondition* WinLoseCondition = nullptr;
    Node* BossAngerAni = nullptr;

    BattleStage* Stage = nullptr;
    BattlePVERoomClient* Room = nullptr;
    bool CartPartInAni = false;
    bool IsBig = false;

    /// Null before a room is set.
    BattlePVE* BT() const;
    bool IsTutorial() const;
    MapAniPlayer& AniPlayer() const;
    Quorin::InBattleOps& InBattleOps() const;
    Quorin::UseMapItemOps& UseMapItemOps() const;
    /// Nothing is queued, and no banner shows.
    bool AllAniEnd() const;

    void SetRoom(BattlePVERoomClient* room) override { Room = room; }
    void EnterUIBattleStage() override;
    void RefreshOnStartBattle();
    void ExitBattleStage() override;
    /// Appends to the animation queue a step that calls `OnBattleResult` and then `done`.
    void QueueBattleResult(const BattleOutcome& outcome, Action done);
    void OnBattleResult(const BattleOutcome& outcome);
    void Clear();

    /// Does nothing while a switch is under way.
    void SwithCartPart(bool toBig);
    /// While it asks, the bar takes the place of the cards. `tips` is a translation key; an empty one keeps the last.
    void EnterAskConfirm(bool enter, const std::string& tips, bool showConfirm, bool showCancel);
    void SetRoundNum(int round, int maxRound, bool withAni);

    /// Both do nothing until `AllAniEnd`.
    void PlayerActionDone();
    void LongClickSpaceToActionDone() { PlayerActionDone(); }
    void ShowEquipsInBattle();
    void Click_RestartBattle();

    // For the stage

    void ForgetBattle() override;
    void HidePanels() override { HideInfoPanels(); }
    void HidePanelOf(const BattleMapObj* obj) override;
    void RefreshAvatars(Warrior* unit) override;
    void ShowUseMapItemButton(bool enterOrExit) override;
    std::vector<Rect> CoveredScreen() const override;
    void HideOnAttack() override;
    void ShowOnAttackEnd() override;
    void TryShowRestartBattleTip(Warrior* unit) override;
    void SetBossBar(BossNpc* boss, int hp) override;
    void SetBossAngerAni(bool on) override;
    void RefreshChanneling() override;
    void OnAddChanneling(Channeling* channeling) override;
    void OnRemoveChanneling(Channeling* channeling) override;

private:
    void OnCreate() override;
    void SlideCardArea(BattleStageCardArea& area, float shownY);
    static float SmallAreaY();
};

Node& UIBattleStageLayout(UIBattleStage& view);

} // namespace Quorin

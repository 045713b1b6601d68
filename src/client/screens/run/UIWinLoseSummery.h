#pragma once

#include <vector>

#include "battle/rules/WinInfo.h"
#include "client/screens/run/BattleResultPopups.h"

namespace Quorin {

class HeroIcon;
class SkeletonView;
struct BattleOutcome;

/// How a battle ended, and the ways out of it. It is a part of the battle's interface.
class UIWinLoseSummery final : public NetworkedView {
public:
    Node *WinFrame = nullptr, *LoseFrame = nullptr;
    SkeletonView *WinAni = nullptr, *LoseAni = nullptr;
    Node *WinRewardObj = nullptr, *RewardTrans = nullptr, *HeroState = nullptr;
    Text *WinDesc = nullptr, *LoseDesc = nullptr;
    Button *ConfirmBtn = nullptr, *ContinueBossBtn = nullptr, *EndTrialBtn = nullptr, *RestartBattleBtn = nullptr;
    Quorin::AcceptBattleResult* AcceptBattleResult = nullptr;
    Quorin::EndTrialPopup* EndTrialPopup = nullptr;

    /// Copies of the party by slot, as the battle has left it. An escape keeps those of the battle before.
    std::vector<HeroInfoPtr> HeroInfos = std::vector<HeroInfoPtr>(4);
    std::vector<HeroIcon*> HeroIcons;
    /// Runs behind the cover on every way out.
    Action ExitBattleStage;

    std::string ToModuleName() const override { return "Trial"; }
    /// Shows the screen, and has the server work out the result.
    void SetInfo(const BattleOutcome& outcome);
    WinInfo GetWin() const { return win; }
    void SetWin(WinInfo value);
    const std::shared_ptr<BattleResult>& GetBattleResult() const { return battleResult; }
    void SetBattleResult(std::shared_ptr<BattleResult> result);

    void CheckAcceptResult();
    void ReqAcceptBattleResult();
    void RestartBattle();
    void ShowEndTrialPopup();
    void Click_ConfirmEndTrialBtn();

private:
    void OnCreate() override;
    void OnTranslate();
    void ShowHeroes();
    void ShowDescription();
    void ShowButtons();
    void ShowRewards();
    bool IsLostToBoss() const;
    bool IsRunLost() const;
    void LeaveFor(Action next);

    WinInfo win = WinInfo::NotEnd;
    std::shared_ptr<BattleResult> battleResult;
};

/// Fills its parent, and starts hidden.
Node& UIWinLoseSummeryLayout(UIWinLoseSummery& view);

} // namespace Quorin

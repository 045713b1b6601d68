/*
 * Shows how a battle ended and leads on from it. SetInfo draws the banner at once from the outcome
 * it is given and asks the server for the result; on acceptance SetBattleResult fills in the
 * heroes, text, buttons and rewards. From there the player accepts the result, fights again or
 * ends the run. These ways out go through LeaveFor, which leaves the battle stage before the next
 * screen opens.
 */
#include "client/screens/run/UIWinLoseSummery.h"

#include <algorithm>

#include "battle/records/BattleResult.h"
#include "battle/rules/BattleHooks.h"
#include "client/battle/hud/BattleRewardIcon.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

namespace {

void Letter(SkeletonView& banner) {
    banner.SetSkin(ClientConfig::IsCN() ? "CN" : "EN");
}

} // namespace

void UIWinLoseSummery::OnCreate() {
    AcceptBattleResult->OnConfirm = [this] { ReqAcceptBattleResult(); };
    EndTrialPopup->Action_ConfirmEndTrial = [this] { Click_ConfirmEndTrialBtn(); };
    for (Button* accept : {ConfirmBtn, ContinueBossBtn}) AddClickOp(*accept, [this] { CheckAcceptResult(); });
    AddClickOp(*EndTrialBtn, [this] { ShowEndTrialPopup(); });
    AddClickOp(*RestartBattleBtn, [this] { RestartBattle(); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIWinLoseSummery::OnTranslate);
}

void UIWinLoseSummery::OnTranslate() {
    // Without a result there is nothing to describe, and a hidden screen gets its banner and text
    // anew when SetInfo is next called.
    if (!battleResult || !GetNode().IsActive()) return;
    ShowDescription();
    Letter(win == WinInfo::Win ? *WinAni : *LoseAni);
}

void UIWinLoseSummery::SetInfo(const BattleOutcome& outcome) {
    // The exchange empties the list before the nodes are destroyed, so it keeps no pointer to a
    // dead icon. ShowHeroes adds the new ones.
    for (HeroIcon* icon : std::exchange(HeroIcons, {})) icon->GetNode().Destroy();
    UIExt::Show(this);
    if (BattleStage::HasInstance()) BattleStage::Instance().LabelsShown = false;
    MusicManager::Instance().PlayMain();
    UIExt::Hide(AcceptBattleResult);
    UIExt::Hide(EndTrialPopup);
    SetWin(outcome.Result);
    const auto computed = [this](const Reply<>& reply) {
        // The reply carries just acceptance or a reason, so the result itself is read from the
        // run.
        reply ? SetBattleResult(Me().Run().BattleResult) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    };
    TrialRequests::ReqGetBattleResult(outcome, WhileAlive(computed));
}

void UIWinLoseSummery::SetWin(WinInfo value) {
    win = value;
    const bool won = win == WinInfo::Win;
    WinFrame->SetActive(won);
    LoseFrame->SetActive(!won);
    SkeletonView& banner = won ? *WinAni : *LoseAni;
    banner.SetData(ResMgr::LoadSynchronously<SkeletonData>(won ? "UI/WinLose/Win" : "UI/WinLose/Lose", *this));
    Letter(banner);
    banner.Track.Play("entrance");
    banner.Track.Queue("idle", true);
}

void UIWinLoseSummery::SetBattleResult(std::shared_ptr<BattleResult> result) {
    battleResult = std::move(result);
    // The heroes come before the buttons, because IsRunLost reads the HeroInfos that ShowHeroes
    // fills. An escape shows no heroes, and IsRunLost returns false for it before looking at them.
    if (battleResult->BtType != "Escape") ShowHeroes();
    ShowDescription();
    ShowButtons();
    ShowRewards();
}

void UIWinLoseSummery::ShowHeroes() {
    HeroInfos = Me().Run().GetHerosInParty();
    bool anyHurt = false;
    for (HeroInfoPtr& hero : HeroInfos) {
        if (!hero) continue;
        // The state after the battle goes into a clone, so the hero held by the run is not changed
        // by showing it. The loop variable is a reference, so the clone also replaces the entry in
        // HeroInfos; empty places stay null.
        hero = hero->Clone<HeroInfo>();
        hero->SetHealthyState(battleResult->HeroStates.At(hero->ID));
        anyHurt |= hero->HealthyState > HeroHealtyState::Healthy;
        HeroIcon& icon = *UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HeroState);
        icon.SetInfo(hero);
        icon.GetNode().SetScale(0.9f);
        HeroIcons.push_back(&icon);
    }
    if (anyHurt) UIExt::ShowGameTip(GameTip::Condition);
}

// The result decides which label is shown, and the way the battle was lost decides its phrase.
// NotEnd leaves the phrase as it is.
void UIWinLoseSummery::ShowDescription() {
    Text& desc = UIExt::Show(battleResult->Win == WinInfo::Win ? *WinDesc : *LoseDesc);
    switch (battleResult->Win) {
        case WinInfo::Win: return desc.SetPhrase("WinDesc");
        case WinInfo::OverTime: return desc.SetPhrase("LoseTimeDesc");
        case WinInfo::AllDead: return desc.SetPhrase(IsLostToBoss() ? "LoseBossDesc" : "LoseHeroDieDesc");
        case WinInfo::ProtectFail: return desc.SetPhrase("LoseNpcDieDesc");
        case WinInfo::NotEnd: return;
    }
}

bool UIWinLoseSummery::IsLostToBoss() const {
    return battleResult->Win == WinInfo::AllDead && battleResult->BtType == "Boss";
}

// The run is lost when the party fell and no living hero stayed out of it. If four fought and a
// fifth is alive elsewhere, the fifth is not found in HeroInfos and the run goes on. With no hero
// alive at all, all_of holds for the empty list and the run is lost.
bool UIWinLoseSummery::IsRunLost() const {
    if (battleResult->Win != WinInfo::AllDead || battleResult->BtType == "Escape") return false;
    const auto fought = [this](const HeroInfoPtr& hero) {
        // Compared by ID, as HeroInfos holds clones whose pointers differ from those of the run,
        // and null for empty places.
        return std::ranges::any_of(HeroInfos, [&](const HeroInfoPtr& copy) { return copy && copy->ID == hero->ID; });
    };
    return std::ranges::all_of(Me().Run().AllAliveHeros(), fought);
}

// Exactly one of the three buttons shows, and a lost run comes first. A party that falls to a boss
// while another hero is still alive gets ContinueBossBtn; a win gets ConfirmBtn.
void UIWinLoseSummery::ShowButtons() {
    const bool runLost = IsRunLost();
    UIExt::SetActive(EndTrialBtn, runLost);
    UIExt::SetActive(ConfirmBtn, !runLost && !IsLostToBoss());
    UIExt::SetActive(ContinueBossBtn, !runLost && IsLostToBoss());
}

void UIWinLoseSummery::ShowRewards() {
    const BattleResult& result = *battleResult;
    UIExt::DestroyAllChildren(RewardTrans);
    // The block is hidden when the four amounts add up to zero. With 30 AbyssCoin and nothing else
    // it shows a single icon.
    WinRewardObj->SetActive(result.AbyssCoin + result.Medal + result.Cipee + result.Hiralion > 0);
    const auto newIcon = [this] {
        return UIViewManager::Ins().LoadView<BattleRewardIcon>(UIViewName::BattleRewardIcon, *RewardTrans);
    };
    if (result.AbyssCoin > 0) newIcon()->SetCurrency(CurrencyType::AbyssCoin, result.AbyssCoin);
    if (result.Medal > 0) newIcon()->SetRaise(RaiseRes::Medal, result.Medal);
    if (result.Cipee > 0) newIcon()->SetRaise(RaiseRes::Cipee, result.Cipee);
    if (result.Hiralion > 0) newIcon()->SetRaise(RaiseRes::Hiralion, result.Hiralion);
}

// A win is accepted right away. A loss first opens AcceptBattleResult, which needs the server's
// result and whose OnConfirm leads to the same request. NotEnd does nothing.
void UIWinLoseSummery::CheckAcceptResult() {
    if (win == WinInfo::Win)
        ReqAcceptBattleResult();
    else if (win != WinInfo::NotEnd && battleResult)
        AcceptBattleResult->ShowAcceptBattleResult(battleResult);
}

void UIWinLoseSummery::ReqAcceptBattleResult() {
    // The card is captured before the request goes out, so the callback judges the one just fought
    // even if the run has moved on to another by then.
    TrialRequests::ReqAcceptBattleResult(WhileAlive([this, card = Me().Run().CurrentCard()](const auto& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        // A boss that still stands keeps its card open.
        if (!card->Finished) return LeaveFor(UIHall::Open);
        LeaveFor(DestinyCardNavigation::Instance.NavigationByDestinyCard(card));
        // Reached only when the card is finished, so the tasks are not reset while a boss still
        // stands.
        TaskMannager::Instance().ResetOnBattleEnd();
    }));
}

void UIWinLoseSummery::RestartBattle() {
    // Returns to the current card without asking for the result to be accepted.
    LeaveFor(DestinyCardNavigation::Instance.NavigationByDestinyCard(Me().Run().CurrentCard()));
}

void UIWinLoseSummery::ShowEndTrialPopup() {
    UIExt::Show(EndTrialPopup);
}

void UIWinLoseSummery::Click_ConfirmEndTrialBtn() {
    TrialRequests::ResetGame(WhileAlive([this](const Reply<>& reply) {
        // The main scene opens only after the reset has been accepted; a refusal keeps the player
        // here.
        reply ? LeaveFor(MainScene::Open) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    }));
}

void UIWinLoseSummery::LeaveFor(Action next) {
    // The exit step reads ExitBattleStage from this screen and is therefore wrapped in WhileAlive,
    // while next is moved into the lambda and does not pass through that guard. The exit runs
    // first, so that next starts once the stage has been left.
    UIExt::TransitFrom(*this, [exit = WhileAlive([this] { CallIfSet(ExitBattleStage); }), next = std::move(next)] {
        exit();
        CallIfSet(next);
    });
}

} // namespace Quorin

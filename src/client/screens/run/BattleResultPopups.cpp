/*
 * Runs the popups for accepting a lost battle, ending a trial and looking at a reward before
 * choosing it. They only show and hide themselves and report the player's choice through
 * callbacks, which may be left unset.
 */
#include "client/screens/run/BattleResultPopups.h"

#include "battle/records/BattleResult.h"
#include "client/shell/View.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/run/UITrialCardInfo.h"
#include "engine/ui/Element.h"

namespace Quorin {

namespace {

// Running out of time or failing to protect is tested before the battle type, so a boss battle
// lost on time gives "NextSaveHero" and not the boss lines. An empty list means that there is
// nothing to accept.
std::vector<const char*> ConsequencesOf(const BattleResult& result) {
    if (result.Win == WinInfo::OverTime || result.Win == WinInfo::ProtectFail) return {"NextSaveHero", "NextNoReward"};
    if (result.Win != WinInfo::AllDead) return {};
    if (result.BtType == "Boss") return {"NextHeroDie", "NextSaveBoss"};
    if (result.BtType == "Escape") return {"NextNoReward"};
    return {"NextHeroDie", "NextNoReward"};
}

} // namespace

void AcceptBattleResult::OnCreate() {
    AddClickOp(*BackBtn, [this] { UIExt::Hide(this); });
    AddClickOp(*ConfirmBtn, [this] {
        UIExt::Hide(this);
        CallIfSet(OnConfirm);
    });
}

void AcceptBattleResult::ShowAcceptBattleResult(std::shared_ptr<Quorin::BattleResult> result) {
    // The result is kept even if the popup then stays hidden. It must not be null, as it is read
    // at once.
    BattleResult = std::move(result);
    const std::vector<const char*> lines = ConsequencesOf(*BattleResult);
    if (lines.empty()) return;
    UIExt::Show(this);
    UIExt::DestroyAllChildren(DescList);
    for (const char* key : lines) Ui::Element(DescWithPointModel(key)).Into(*DescList);
}

void EndTrialPopup::OnCreate() {
    AddClickOp(*CancelEndTrialBtn, [this] { UIExt::Hide(this); });
    // Unlike cancelling, confirming does not hide the popup here.
    AddClickOp(*ConfirmEndTrialBtn, [this] { CallIfSet(Action_ConfirmEndTrial); });
}

void BattleRewardHeroOrEquipInfo::OnCreate() {
    UITrialCardInfo->OnSelRune = [](HeroInfoPtr hero) {
        UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup)->ShowRuneInfo(std::move(hero));
    };
    UITrialCardInfo->NeedArrow = false;
    UITrialCardInfo->OnClose = [this] { CloseUI(); };
    ChooseBtns->OnClickSelect = [this] { ClickSelect(); };
    ChooseBtns->OnClickReturn = [this] { CloseUI(); };
}

const TrialElemPtr& BattleRewardHeroOrEquipInfo::GetITrialCardElem() const {
    return UITrialCardInfo->GetITrialCardElem();
}

void BattleRewardHeroOrEquipInfo::SetITrialCardElem(TrialElemPtr elem) {
    UITrialCardInfo->SetITrialCardElem(std::move(elem));
}

void BattleRewardHeroOrEquipInfo::ShowChooseBtns(bool show) {
    UIExt::SetActive(ChooseBtns, show);
}

// CloseUI comes first, so OnCloseUI is called before OnSelect on a selection too. A handler of
// OnCloseUI must not take the call to mean that the reward was declined.
void BattleRewardHeroOrEquipInfo::ClickSelect() {
    CloseUI();
    CallIfSet(OnSelect, GetITrialCardElem());
}

void BattleRewardHeroOrEquipInfo::CloseUI() {
    UIExt::Hide(this);
    CallIfSet(OnCloseUI);
}

} // namespace Quorin

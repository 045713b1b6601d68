/*
 * Runs the hero services on a screen with a plain hero list and no party. Entering sets the mode,
 * then the buttons and the run; setting the run fills the list and selects its first hero. A
 * selection in the list goes straight to the details panel, which holds the current hero, so no
 * copy of it is kept here.
 */
#include "client/screens/heroes/UIHeroOps.h"

#include "client/screens/codex/InstructionManager.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/IconLists.h"
#include "progression/profile/Player.h"

namespace Quorin {

void UIHeroOps::OnCreate() {
    HeroServiceView::OnCreate();
    HeroDetails->OnSelRune = std::bind_front(&UIHeroOps::OnClickRune, this);
    HeroList->OnSelElemInfo = std::bind_front(&UIHeroOps::OnSelHeroInfo, this);
    HeroList->SetIconScale({0.75f, 0.75f});
    GeneralFrame->Action_ClickConfirm = [this] { OnClickNextBtn(); };
}

void UIHeroOps::EnterUIHeroOps(HeroInfoMode value) {
    MusicManager::Instance().PlayMain();
    SetMode(value);
    GeneralFrame->SetButtons(false, true, "Next");
    SetPlayerInfo(Me().Info);
    InstructionManager::TryEnterInstruction("ShowHeroDetail");
}

void UIHeroOps::SetMode(HeroInfoMode value) {
    // A value outside Normal to Revive changes nothing: mode, details and title all stay as they
    // were.
    if (value < HeroInfoMode::Normal || value > HeroInfoMode::Revive) return;
    mode = value;
    GeneralFrame->ResetTitle(ShowMode(mode, "PrepareForBattle"));
}

void UIHeroOps::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    FC::Assert(run != nullptr, "there is no run whose heroes could be shown");
    playerInfo = std::move(run);
    GeneralFrame->SetPlayerInfo(playerInfo);
    // The whole roster is listed whatever the mode, so dead heroes appear at a portal too.
    SetHis(playerInfo->AllHeros);
}

const std::vector<HeroInfoPtr>& UIHeroOps::GetHis() const {
    return HeroList->GetElemInfos();
}

void UIHeroOps::SetHis(std::vector<HeroInfoPtr> heroes) {
    HeroList->SetElemInfos(std::move(heroes));
    // Read back from the list, since the argument has been moved from. at(0) throws if the list is
    // empty.
    HeroList->SelIcon(GetHis().at(0));
}

const HeroInfoPtr& UIHeroOps::GetHeroInfo() const {
    return HeroDetails->GetHeroInfo();
}

void UIHeroOps::SetHeroInfo(HeroInfoPtr hero) {
    HeroDetails->SetHeroInfo(std::move(hero));
}

void UIHeroOps::ShowOutcome(HeroInfoPtr hero) {
    // Setting the run selects the first hero, so the hero of the outcome has to be selected after
    // it.
    SetPlayerInfo(Me().Info);
    HeroList->SelIcon(std::move(hero));
}

void UIHeroOps::OnClickRune(int) {
    // The popup gets the hero but no callback for clicks on its runes.
    UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup)->ShowRuneInfo(GetHeroInfo());
}

void UIHeroOps::OnClickNextBtn() {
    DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }));
}

} // namespace Quorin

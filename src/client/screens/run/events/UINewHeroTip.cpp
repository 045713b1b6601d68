/*
 * Presents a hero who has just joined the run, with a banner that tells where he came from.
 * ShowData uses up the run's NewHero marker, and confirming or going back both lead on to the
 * current card.
 */
#include "client/screens/run/events/UINewHeroTip.h"

#include "client/screens/codex/UIGallery.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/shell/View.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "progression/profile/Player.h"

namespace Quorin {

void UINewHeroTip::OnCreate() {
    GeneralFrame->Action_ClickConfirm = GeneralFrame->Action_ClickReturnBtn = [this] { OnClickConfirm(); };
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    Card->Action_ClickCardBtn = std::bind_front(&UINewHeroTip::OnClickCard, this);
    GeneralFrame->SetButtons(false, true, "Confirm");
}

void UINewHeroTip::OnStart() {
    GeneralFrame->ResetTitle("Reward");
}

void UINewHeroTip::ShowData() {
    PlayerInfo& run = Me().Run();
    // The marker must be set. The hero's ID is what follows the first underscore, so
    // "AncientCouncil_Hero7" gives "Hero7". Without an underscore, npos + 1 wraps to 0 and the
    // whole marker is the ID.
    const std::string marker = run.NewHero.value();
    // The marker was copied first, because clearing it ends the original string.
    run.NewHero.reset();
    Card->SetElem(run.RequiredHero(marker.substr(marker.find('_') + 1)));
    GeneralFrame->RefreshCurrency();

    const bool sentByCouncil = marker.starts_with("AncientCouncil_");
    // Exactly one of the three banners ends up active.
    NormalAuland->SetActive(sentByCouncil && !run.FactionEffecEnchant);
    EnchantAuland->SetActive(sentByCouncil && run.FactionEffecEnchant);
    Escape->SetActive(!sentByCouncil);
}

void UINewHeroTip::OnClickConfirm() {
    const Action next = DestinyCardNavigation::Instance.NavigationByDestinyCard(Me().Run().CurrentCard());
    UIExt::Hide(this);
    CallIfSet(next);
}

void UINewHeroTip::OnClickCard(const TrialElemPtr& elem) {
    // An element that is not a hero is ignored.
    if (const auto* hero = dynamic_cast<const HeroInfo*>(elem.get()))
        UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowHero(hero->ID);
}

} // namespace Quorin

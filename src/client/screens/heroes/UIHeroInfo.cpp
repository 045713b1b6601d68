/*
 * Runs the screen where the party is arranged and a hero's card type and runes are changed.
 * Entering sets the mode first and then the run, which fills the party row, the hero list and the
 * frame. Clicks in the list or the details become requests, and an accepted reply redraws the
 * party from playerInfo. The selected slot lives in the list widget, while currentHero holds the
 * hero that the details show. When ForGuide is set, card and rune changes skip the requests.
 */
#include "client/screens/heroes/UIHeroInfo.h"

#include <algorithm>
#include <array>

#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/PartyChanges.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/IconLists.h"
#include "progression/profile/Player.h"
#include "progression/profile/TeamHeroManager.h"
#include "progression/requests/TeamHeroRequests.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

namespace {

// Indexed by the value of HeroInfoMode, so the order must follow the enum: Revive is 2 and picks
// the third name.
constexpr std::array ModeNames{"Normal", "Exchange", "Revive"};

} // namespace

void UIHeroInfo::OnCreate() {
    // The base class binds the exchange and revive handlers, which the lines below do not set.
    HeroServiceView::OnCreate();
    Frame->SetButtons(true, true, "Confirm");
    Frame->Action_ClickConfirm = [this] { Close(); };
    Frame->Action_ClickReturnBtn = [this] { Reture(); };

    HeroDetails->OnSelBattleCard = std::bind_front(&UIHeroInfo::SelBattleCard, this);
    HeroDetails->OnSelRune = std::bind_front(&UIHeroInfo::OnClickRune, this);
    HeroDetails->SetMode(HeroDetails::HeroDetailMode::Normal);
    HeroDetails->NeedHeroAniFirgure = true;

    HeroList->OnClickTopIcon = std::bind_front(&UIHeroInfo::SelInParty, this);
    HeroList->OnSelElemInfo = std::bind_front(&UIHeroInfo::SelOutParty, this);
    HeroList->OnClickUnloadIcon = [this] { SelOutParty(nullptr); };
}

void UIHeroInfo::OnStart() {
    Frame->RefreshCurrency();
}

void UIHeroInfo::EnterUIHeroInfo() {
    SetMode(HeroInfoMode::Normal);
    SetPlayerInfo(Me().Info);
}

void UIHeroInfo::EnterUIHeroOps(HeroInfoMode value) {
    MusicManager::Instance().PlayMain();
    // The mode must be set before the run, because ShowRun reads it to choose which heroes to
    // list.
    SetMode(value);
    SetPlayerInfo(Me().Info);
}

void UIHeroInfo::SetMode(HeroInfoMode value) {
    mode = value;
    Frame->SetButtons(true, true, mode == HeroInfoMode::Normal ? "Confirm" : "Next");
    Frame->ResetTitle(ShowMode(mode, "Preparation"));
}

void UIHeroInfo::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    ShowRun(std::move(run));
    // The slot comes first: when it is empty, the list's first hero is sent into it.
    SetCurrentSelectedInParty(HeroTopIndex);
    HeroList->SelIcon(HeroList->CurrentTopInfo());
}

void UIHeroInfo::ShowOutcome(HeroInfoPtr hero) {
    ShowRun(Me().Info);
    HeroList->SelIcon(std::move(hero));
}

void UIHeroInfo::ShowRun(std::shared_ptr<PlayerInfo> run) {
    FC::Assert(run != nullptr, "there is no run whose heroes could be shown");
    playerInfo = std::move(run);
    ShowParty();
    // Reviving needs the dead in the list; the other modes offer the living alone. The choice must
    // leave at least one hero, as asserted below.
    HeroList->SetElemInfos(mode == HeroInfoMode::Revive ? playerInfo->AllHeros : playerInfo->AllAliveHeros());
    Frame->SetPlayerInfo(playerInfo);
    FC::Assert(!HeroList->GetElemInfos().empty(), fmt::format("at least have a element at uiheroinfo mode {} ",
                                                              ModeNames.at(static_cast<std::size_t>(mode))));
}

void UIHeroInfo::ShowParty() {
    HeroList->SetTopInfos(playerInfo->GetHerosInParty());
}

void UIHeroInfo::SetCurrentHero(HeroInfoPtr hero) {
    // With null, at(0) throws if no hero of the run is alive.
    currentHero = hero ? std::move(hero) : Me().Run().AllAliveHeros().at(0);
    HeroDetails->SetHeroInfo(currentHero);
}

int UIHeroInfo::CurrentSelectedInParty() const {
    return HeroList->CurrentTopIndex();
}

void UIHeroInfo::SetCurrentSelectedInParty(int slot) {
    HeroList->SetCurrentTopIndex(slot);
}

void UIHeroInfo::SelInParty(int slot) {
    SetCurrentSelectedInParty(slot);
    HeroList->RefreshElemIcons();
    // Choosing an empty slot leaves the details on the hero shown before.
    if (const HeroInfoPtr hero = HeroList->CurrentTopInfo()) SetCurrentHero(hero);
}

void UIHeroInfo::SelOutParty(HeroInfoPtr hero) {
    // Shared by the requests to take out and to put in. An accepted change redraws the party row
    // and leaves the selected hero as it is.
    const OnReply<> showParty = WhileAlive([this](const Reply<>& reply) {
        if (ChangeAccepted(reply)) ShowParty();
    });
    if (!hero) {
        if (HeroList->CurrentTopInfo()) TeamHeroRequests::OutTeam(CurrentSelectedInParty(), showParty);
        return;
    }
    SetCurrentHero(hero);
    const bool inParty = std::ranges::count(Me().Run().HeroIdInParty, std::optional(hero->ID)) > 0;
    // The details have already changed by now, so a dead hero, or one already in the party, can be
    // looked at without a request.
    if (inParty || hero->HealthyState == HeroHealtyState::Dead) return;
    TeamHeroRequests::InTeam(hero->ID, CurrentSelectedInParty(), showParty);
}

void UIHeroInfo::SelBattleCard(int cardIndex) {
    const Action show = WhileAlive([this] {
        HeroDetails->Refresh();
        ShowParty();
    });
    if (ForGuide) {
        TeamHeroManager().SelBattleCard(*currentHero, cardIndex);
        return show();
    }
    // The reply handler captures show and not this: the task refresh runs even if the screen is
    // gone by then, while WhileAlive guards the redraw.
    TeamHeroRequests::SelBattleCard(currentHero->ID, cardIndex, [show](const Reply<>& reply) {
        if (!ChangeAccepted(reply)) return;
        TaskMannager::Instance().Refresh(InteractType::UpGrage, TaskOBJName::heroCardType);
        show();
    });
}

void UIHeroInfo::OnClickRune(int) {
    // The clicked slot is not passed on; the popup gets the whole hero and names a slot itself
    // when it calls ClickRune.
    UIViewManager::Ins()
        .OpenView<RunePopup>(UIViewName::RunePopup)
        ->ShowRuneInfo(currentHero, WhileAlive(std::bind_front(&UIHeroInfo::ClickRune, this)));
}

void UIHeroInfo::ClickRune(HeroInfoPtr hero, int slot) {
    // The hero is kept from the click, so the details return to the one whose rune changed, even
    // if another was selected before the reply.
    const Action show = WhileAlive([this, hero] {
        if (const auto popup = UIViewManager::Ins().GetView<RunePopup>(UIViewName::RunePopup)) popup->Refresh();
        SetCurrentHero(hero);
        ShowParty();
    });
    // A click toggles the slot: an equipped one sends false, an unequipped one sends true.
    const bool equip = !hero->RuneSlotEquipped(slot);
    if (ForGuide) {
        TeamHeroManager().EquipRune(*hero, slot, equip);
        return show();
    }
    TeamHeroRequests::EquipRune(hero->ID, slot, equip, [show](const Reply<>& reply) {
        if (ChangeAccepted(reply)) show();
    });
}

void UIHeroInfo::Close() {
    // At a portal or a priest's the screen belongs to a destiny card, so it hides from the
    // callback given to FinishCard and does not go on to the battle preparation.
    if (mode != HeroInfoMode::Normal)
        return DestinyCardNavigation::Instance.FinishCard(WhileAlive([this] { UIExt::Hide(this); }));
    UIExt::Hide(this);
    UIViewManager::Ins().OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)->EnterUIPrepareForBattle();
}

void UIHeroInfo::Reture() {
    UIExt::Hide(this);
    UIHall::Open();
}

} // namespace Quorin

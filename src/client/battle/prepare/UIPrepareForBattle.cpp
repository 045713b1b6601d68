/*
 * Runs the screen on which the party is readied between the hall and a battle. OnCreate wires the
 * frame, the hero cards and the equipment icons to handlers here. EnterUIPrepareForBattle then
 * takes the player's current run into pinfo, which the refreshes and most handlers read, so a run
 * has to be set before they are called. Changes to runes and battle cards go out as
 * TeamHeroRequests, and the screen is redrawn once a reply reports success. EnterBattleScence
 * checks the party and hands over to StartBattle, which leaves through a transit.
 */
#include "client/battle/prepare/UIPrepareForBattle.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/Refusal.h"
#include "progression/requests/TeamHeroRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

// A refusal for the fixed mode's limit is shown with a key of its own; the other reasons go out
// with UIExt::Quietly.
void Explain(const Reply<>& refusal) {
    UIExt::ShowRefusal(refusal.Reason, refusal.Reason == Refusal::FixModeLimit ? "fixedModeBanAction" : UIExt::Quietly);
}

} // namespace

void UIPrepareForBattle::OnCreate() {
    GeneralFrame->Mode = GeneralFrame::CurrencyMode::InGame;
    GeneralFrame->SetButtons(true, true, "Preview");
    GeneralFrame->Action_ClickReturnBtn = [this] { ReturnToHall(); };
    GeneralFrame->Action_ClickConfirm = [this] { EnterBattleScence(); };
    GeneralFrame->ResetTitle("Preparation");

    // The index given to a card is its place in HeroCards, the same one by which RefreshHeros
    // picks the hero for it.
    for (int slot = 0; HeroCard4PreparingBattle * card : HeroCards) {
        card->Action_ClickRune = std::bind_front(&UIPrepareForBattle::ShowRuneDetails, this);
        // A card with a hero and an empty one share a handler, so the hero page opens at that slot
        // either way.
        card->OnClickHeroCard = card->Action_ClickEmptyHeroCard =
            std::bind_front(&UIPrepareForBattle::ShowHeroDtails, this);
        card->Action_SelBattleCard = std::bind_front(&UIPrepareForBattle::SelBattleCard, this);
        card->SetIndex(slot++);
    }
    for (int slot = 0; EquipIcon * icon : EquipIcons) {
        // The slot is captured by value, because the loop's variable moves on and is gone by the
        // time an icon is clicked. The equipment that the icon passes is ignored; ShowEquipDtails
        // goes by the slot.
        icon->Action_ClickIcon = [this, slot](const EquipPtr&) { ShowEquipDtails(slot); };
        icon->Action_ClickLoad = [this, slot] { ShowEquipDtails(slot); };
        ++slot;
    }
}

void UIPrepareForBattle::EnterUIPrepareForBattle() {
    MusicManager::Instance().PlayMain();
    SetPlayerInfo(Me().Info);
}

void UIPrepareForBattle::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    pinfo = std::move(run);
    GeneralFrame->SetPlayerInfo(pinfo);
    Refresh();
}

void UIPrepareForBattle::Refresh() {
    RefreshHeros();
    RefreshEquips();
}

bool UIPrepareForBattle::RunesOverLimit() const {
    // Reaching the limit is still allowed: with a limit of 10, a total of 10 passes and 11 is
    // over.
    return PlayerManager().GetRuneLimit(Me()) < pinfo->TotalRunePoints();
}

void UIPrepareForBattle::RefreshHeros() {
    const HeroInfos party = pinfo->GetHerosInParty();
    // The list has to hold an entry for each card, so places without a hero must be part of it.
    for (std::size_t i = 0; i < HeroCards.size(); ++i) HeroCards[i]->SetHeroInfo(party.at(i));
    CurRunePoints->SetNumber(pinfo->TotalRunePoints());
    CurRunePoints->Color = RunesOverLimit() ? ResMgr::RuneOver : ResMgr::Rune;
    RunePointsLimit->SetText(fmt::format("/{}", PlayerManager().GetRuneLimit(Me())));
    UIExt::SetActive(RunePointsWarning, RunesOverLimit());
    RefreshReserveHint();
}

void UIPrepareForBattle::RefreshReserveHint() {
    // Counts the living heroes whose ID is not in the party: with five alive and three of them in
    // the party, outside is 2.
    const auto outside = std::ranges::count_if(pinfo->AllAliveHeros(), [this](const HeroInfoPtr& hero) {
        return std::ranges::find(pinfo->HeroIdInParty, hero->ID) == pinfo->HeroIdInParty.end();
    });
    // In the fixed mode the hint stays away even when the party has room.
    const bool roomLeft = pinfo->PartySize() < PlayerInfo::HeroNum && pinfo->GameMode != GameMode::Fixed;
    UIExt::SetActive(ReserveObj, roomLeft && outside > 0);
    // The text is filled in only while the hint shows. The pattern is a translation known at run
    // time, which fmt accepts only through fmt::runtime.
    if (ReserveObj->IsActive())
        ReserveHint->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("ReserveHint")), outside));
}

void UIPrepareForBattle::RefreshEquips() {
    // A fixed run shows its equipment as unlocked even without the armory.
    const bool usable =
        PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory) || pinfo->GameMode == GameMode::Fixed;
    EquipsLockObj->SetActive(!usable);
    // Locked equipment is dimmed rather than hidden, so the slots stay visible under the lock.
    EquipListBg->Tint.a = usable ? 1 : 0.3f;
    EquipIconTrans->Tint.a = usable ? 1 : 0.6f;

    const EquipSlots equipped = pinfo->Equipped();
    for (std::size_t i = 0; i < EquipIcons.size(); ++i) {
        EquipIcon& icon = *EquipIcons[i];
        icon.SetEquipped(false);
        icon.SetSelected(false);
        icon.SetInfo(equipped.at(i));
        icon.SetNeedLoadSign(true);
        icon.Refresh();
    }
}

void UIPrepareForBattle::ShowHeroDtails(int slot) {
    // The screen is hidden and not closed here, so it keeps its run and its wiring while the hero
    // page is open.
    UIExt::Hide(this);
    const auto view = UIViewManager::Ins().OpenView<UIHeroInfo>(UIViewName::UIHeroInfo);
    view->HeroTopIndex = slot;
    view->EnterUIHeroInfo();
    view->SetCurrentSelectedInParty(slot);
    view->SetCurrentHero(pinfo->GetHerosInParty().at(static_cast<std::size_t>(slot)));
}

void UIPrepareForBattle::ShowEquipDtails(int slot) {
    // Both refusals come before the screen is hidden, so a refused click leaves the player where
    // they were.
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory))
        return UIExt::TipPopup("NeedCompleteTaskUnlock");
    if (pinfo->AllEquips.empty()) return UIExt::TipPopup("NoEquips");
    UIExt::Hide(this);
    const auto view = UIViewManager::Ins().OpenView<UIEquipInfo>(UIViewName::UIEquipInfo);
    view->EnterUIEquipInfo(slot);
    view->SetCurrentEquip(pinfo->Equipped().at(static_cast<std::size_t>(slot)));
}

void UIPrepareForBattle::ShowRuneDetails(HeroInfoPtr hero) {
    const auto popup = UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup);
    // The popup calls back into this screen, so the callback is wrapped in WhileAlive in case the
    // screen is gone first.
    popup->ShowRuneInfo(std::move(hero), WhileAlive(std::bind_front(&UIPrepareForBattle::ClickRune, this)));
}

void UIPrepareForBattle::ClickRune(const HeroInfoPtr& hero, int slotIndex) {
    const auto onReply = [this, slotIndex](const Reply<>& reply) {
        if (!reply) return Explain(reply);
        // The reply may arrive after the popup was closed, so the popup is looked up now instead
        // of being captured.
        if (RunePopup* popup = UIViewManager::Ins().GetView<RunePopup>(UIViewName::RunePopup)) popup->Refresh();
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::rune, 1, slotIndex);
        Refresh();
    };
    // One click serves both ways: the request asks for the opposite of the slot's present state,
    // so an equipped rune comes off and an unequipped one goes on.
    TeamHeroRequests::EquipRune(hero->ID, slotIndex, !hero->RuneSlotEquipped(slotIndex), WhileAlive(onReply));
}

void UIPrepareForBattle::SelBattleCard(const HeroInfoPtr& hero, int n) {
    // Success redraws the heroes alone, as equipment is not touched; a refusal leaves the cards as
    // they are.
    TeamHeroRequests::SelBattleCard(
        hero->ID, n, WhileAlive([this](const Reply<>& reply) { reply ? RefreshHeros() : Explain(reply); }));
}

void UIPrepareForBattle::EnterBattleScence() {
    // The empty party is reported first, and either refusal stops before the transit begins.
    // StartTestBossBattle goes straight to StartBattle and passes neither check.
    if (pinfo->PartySize() == 0) return UIExt::TipPopup("SelectHeroFirst");
    if (RunesOverLimit()) return UIExt::TipPopup("RunePointOverflow");
    StartBattle(std::nullopt);
}

void UIPrepareForBattle::StartTestBossBattle() {
    StartBattle("Boss");
}

void UIPrepareForBattle::StartBattle(std::optional<std::string> battleType) {
    const DestinyCardPtr card = pinfo->CurrentCard();
    // A type that was passed in wins over the card's, so "Boss" stays "Boss" whatever the card
    // says. The current card is needed even then, because its SrandSeed goes to the battle.
    if (card && card->Result && !battleType) battleType = card->Result->BattleType;
    FC::Assert(card && battleType, "the run's current card leads to no battle");
    // Run, card and type are captured by value, so the callback does not depend on this screen
    // when the transit runs it.
    UIExt::TransitFrom(*this, [run = pinfo, card, battleType] {
        GameDriver::Instance().BeginBattleSetPos(run, *battleType, card->SrandSeed);
    });
}

void UIPrepareForBattle::ReturnToHall() {
    UIExt::TransitFrom(*this, UIHall::Open);
}

} // namespace Quorin

/*
 * Prepares a run with a chosen destiny card and then plays that card through its screens.
 * `DealCard` changes the profile through `HeadlessGame::Arrange`, `OpenCurrentCard` follows the
 * card's own navigation, and `ChooseEvent` needs the detail view which that brings up. `Kill` and
 * `Carry` change only the run they are given, so inside a `change` they reach both copies of the
 * profile.
 */
#include "support/client/DealtCard.h"

#include <algorithm>

#include "battle/records/EquipFactory.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/shell/View.h"

namespace Quorin {

PlayerInfo& DealCard(HeadlessGame& game, const std::string& cardID, const std::function<void(PlayerInfo&)>& change) {
    game.StartRoute();
    const auto deal = [&](Player& p) {
        const DestinyCardPtr card = DestinyCard::CreateDestinyCard(cardID, nullptr);
        FC::Assert(card->ID == cardID, "there is no card " + cardID);
        // A fixed seed, set before the card is laid, makes its draws repeatable.
        card->SrandSeed = 1;
        TrialRoute& route = *p.Run().Map().CurRoute();
        route.SetDestinyCard(card, route.CurFloor);
        // Set before `change` runs, so a test can still choose another amount.
        p.Run().AbyssCoin = 30;
        if (change) change(p.Run());
    };
    // The reference is to the client's fresh copy; those taken before this call are void.
    return game.Arrange(deal).Run();
}

void OpenCurrentCard(HeadlessGame& game) {
    DestinyCardNavigation::Instance.NavigationByDestinyCard(game.Me().Run().CurrentCard())();
    Driver::Wait(0.2f);
}

void ChooseEvent(CardEventEnums event) {
    const auto detail = UIViewManager::Ins().GetView<UIDestinyCardDetail>(UIViewName::UIDestinyCardDetail);
    for (const auto* unit : detail->EventSelectionTrans->GetAllInChildren<DestinyCardEventUnit>()) {
        if (unit->EventID != static_cast<int>(event)) continue;
        Driver::Click(*unit);
        return Settle();
    }
    throw std::logic_error("the card does not show that event");
}

PlayerInfo& VisitCard(HeadlessGame& game, const std::string& cardID, CardEventEnums event,
                      const std::function<void(PlayerInfo&)>& change) {
    PlayerInfo& run = DealCard(game, cardID, change);
    OpenCurrentCard(game);
    ChooseEvent(event);
    return run;
}

void Settle() {
    Driver::Wait(2.5f);
}

void Kill(PlayerInfo& run, int heroIndex) {
    run.HeroDead(*run.AllHeros.at(static_cast<std::size_t>(heroIndex)));
}

void Carry(PlayerInfo& run, const std::vector<std::string>& equipIDs) {
    // The slots are emptied along with the list, so none names a piece that is gone.
    std::ranges::fill(run.EquipId4Equipped, std::nullopt);
    run.AllEquips.clear();
    for (const std::string& id : equipIDs) run.AddEquip(EquipFactory::Instance().CreateEquip(id));
}

} // namespace Quorin

/*
 * Registers the pictures of the cards met on a run, their results, the casino, the tavern and the
 * tip about a new hero. Most shots deal or visit a card through shared helpers and then act on the
 * view that this opens; the offer shots build cards from their layouts and start no run.
 */
#include "client/screens/run/events/CasinoControls.h"
#include "client/screens/run/events/DestinyCardInfoPopup.h"
#include "client/screens/run/events/OfferedCards.h"
#include "client/screens/run/events/UICasino.h"
#include "client/screens/run/events/UITavern.h"
#include "support/client/DealtCard.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

// Stakes the second bet on odd and leaves the roll to the caller. The function serves as a shot by
// itself, where its result is unused, and as the start of the rolling shot.
UICasino& SitAtTheTable(HeadlessGame& game) {
    VisitCard(game, "Casino", CardEventEnums::Casino);
    UICasino& casino = *UIViewManager::Ins().GetView<UICasino>(UIViewName::UICasino);
    Driver::Click(*casino.BetTexts[1]);
    Driver::Click(*casino.Odd);
    return casino;
}

void AddCardShots(Shots& shots) {
    for (const std::string card : {"Boss", "BoneFire", "Altar", "BlackMarket", "ElfArtisan"}) {
        shots.Add("UIDestinyCardDetail-" + card, [card](HeadlessGame& game) {
            game.StartRun("Chantigard");
            DealCard(game, card);
            OpenCurrentCard(game);
        });
    }
    using enum CardEventEnums;
    // Shot suffix, card and event: the second row visits BlackMarket for HireHero and gives
    // UIDestinyCardResult-hero.
    const std::tuple<std::string, std::string, CardEventEnums> results[] = {
        {"coins", "Treasure", Treasure},
        {"hero", "BlackMarket", HireHero},
        {"revived", "Altar", Ceremony},
        {"battle", "Train", EliteBattle},
    };
    for (const auto& result : results) {
        shots.Add("UIDestinyCardResult-" + std::get<0>(result), [result](HeadlessGame& game) {
            // Kill is applied for all four results, so the ceremony at the altar has someone to
            // bring back.
            VisitCard(game, std::get<1>(result), std::get<2>(result), [](PlayerInfo& run) { Kill(run, 1); });
        });
    }
    shots.Add("DestinyCardInfoPopup", [](HeadlessGame& game) {
        const DestinyCardPtr card = DealCard(game, "Scryer").CurrentCard();
        card->Finished = true;
        game.Show(Ui::Box());
        game.Open<DestinyCardInfoPopup>(UIViewName::DestinyCardInfoPopup).ShowDestinyCardInfo(card);
    });
}

void AddOfferShots(Shots& shots) {
    using namespace Ui;
    const auto card = [](const char* id) { return DestinyCard::CreateDestinyCard(id, nullptr); };
    shots.Add("ChestCard", [card](HeadlessGame& game) {
        // The row holds both cards; Get picks the LevelUpCard out of it, and the chest card stays
        // as its layout built it.
        game.Show(Row(Build(ChestCardLayout), Build(LevelUpCardLayout)).Gap(40))
            .Get<LevelUpCard>()
            .SetDestinyCard(card("Veteran"));
    });
    shots.Add("ChestCardInfo", [](HeadlessGame& game) { game.Show(Build(ChestCardInfoLayout)); });
    shots.Add("LevelUpCardInfo", [card](HeadlessGame& game) {
        game.Show(Build(LevelUpCardInfoLayout)).Get<LevelUpCardInfo>().SetDestinyCard(card("Veteran"));
    });
    shots.Add("UIBattleFateCard", [card](HeadlessGame& game) {
        game.Show(Build(UIBattleFateCardLayout)).Get<UIBattleFateCard>().SetDestinyCard(card("Elite"));
    });
}

} // namespace

void AddEventShots(Shots& shots) {
    AddCardShots(shots);
    AddOfferShots(shots);
    shots.Add("UICasino", SitAtTheTable);
    shots.Add(
        "UICasino-rolling", [](HeadlessGame& game) { Driver::Click(*SitAtTheTable(game).BetBtn); }, 0.6f);
    shots.Add("UITavern", [](HeadlessGame& game) {
        VisitCard(game, "Tavern", CardEventEnums::Tavern);
        Driver::Click(*UIViewManager::Ins().GetView<UITavern>(UIViewName::UITavern)->TavernCards[0]->PurchaseBtn);
        Settle();
    });
    for (const std::string source : {"Escape", "AncientCouncil"}) {
        shots.Add("UINewHeroTip-" + source, [source](HeadlessGame& game) {
            PlayerInfo& run = game.StartRoute();
            // With a last hero whose ID is Yuly, the first value is Escape_Yuly. It is set before
            // the card opens, and StartRoute must have left the run at least one hero.
            run.NewHero = source + "_" + run.AllHeros.back()->ID;
            OpenCurrentCard(game);
        });
    }
}

} // namespace Quorin

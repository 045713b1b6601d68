/*
 * Registers shots of the hero screens. Each shot first brings a run into the state it needs, by
 * dealing or visiting a card or by starting a route, and the screen is then opened or already
 * there. Changes to the run's heroes are passed as callbacks on PlayerInfo, with AddReserves
 * shared by several shots.
 */
#include "client/screens/heroes/HeroCheatSelect.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/heroes/UIHeroOps.h"
#include "client/widgets/icons/IconLists.h"
#include "support/client/DealtCard.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

void AddReserves(PlayerInfo& run) {
    for (const char* id : {"Pippa", "Sylvie", "Corvin", "Alrik", "Kiko", "Wren"})
        run.AddHeroInfo(std::make_shared<HeroInfo>(id, 2));
}

} // namespace

void AddHeroShots(Shots& shots) {
    shots.Add("UIHeroInfo", [](HeadlessGame& game) {
        DealCard(game, "Normal", AddReserves);
        game.Open<UIHeroInfo>(UIViewName::UIHeroInfo).EnterUIHeroInfo();
    });
    shots.Add("UIHeroInfo-portal",
              [](HeadlessGame& game) { VisitCard(game, "Portal", CardEventEnums::Portal, AddReserves); });
    shots.Add("UIHeroInfo-priest", [](HeadlessGame& game) {
        VisitCard(game, "Priest", CardEventEnums::Priest, [](PlayerInfo& run) { Kill(run, 2); });
        // The screen is up after the visit, so it is fetched, not opened. Index 0 relies on the
        // Kill above leaving a dead hero in the run.
        UIViewManager::Ins()
            .GetView<UIHeroInfo>(UIViewName::UIHeroInfo)
            ->HeroList->SelIcon(game.Me().Run().AllDeadHeros().at(0));
    });
    shots.Add("UIHeroOps", [](HeadlessGame& game) {
        DealCard(game, "Portal", AddReserves);
        game.Open<UIHeroOps>(UIViewName::UIHeroOps).EnterUIHeroOps(UIHeroOps::HeroInfoMode::Exchange);
    });
    shots.Add("HeroCheatSelect", [](HeadlessGame& game) {
        game.StartRoute();
        game.Show(Ui::Box());
        game.Open<HeroCheatSelect>(UIViewName::HeroSelectCheat);
    });
}

} // namespace Quorin

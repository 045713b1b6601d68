/*
 * Checks which screen follows from the state of the run: the card stood on, the event chosen, a
 * hero waiting to join, or the end of the run. StandOn prepares a run with a given card, a request
 * changes that card's state, and Navigate runs the resulting action and returns the transit type
 * it reported. The last tests walk the route instead and navigate without a card.
 */
#include "RunScreenTest.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {
namespace {

using namespace RunScenes;

class NavigationTest : public RunScreenTest {
protected:
    // Open views are closed first, so that a screen left by an earlier case cannot pass for the
    // one navigation should open. The card is placed at 0, 0, where the new route begins.
    void StandOn(const char* card) {
        Views().CloseAllUI();
        game.StartRun("Chantigard");
        game.StartRoute();
        game.Arrange([&](Player& p) {
            p.Run().AbyssCoin = 50;
            p.Run().Map().SetDestinyCard(DestinyCard::CreateDestinyCard(card, &p.Run().Random()), 0, 0);
        });
    }

    UITypeForTransit Navigate(const DestinyCardPtr& card) {
        // The type starts as General, which no test expects, so a navigation that failed to set it
        // would be noticed.
        UITypeForTransit type = UITypeForTransit::General;
        DestinyCardNavigation::Instance.NavigationByDestinyCard(card, type)();
        return type;
    }
};

TEST_F(NavigationTest, AChosenEventLeadsToItsScreen) {
    using enum CardEventEnums;
    const struct {
        const char* Card;
        CardEventEnums Event;
        const char* View;
        UITypeForTransit Type = UITypeForTransit::None;
    } cases[] = {
        {"Tavern", Leave, UIViewName::UIDestinyCardDetail},
        {"Tavern", Tavern, UIViewName::UITavern},
        {"Casino", Casino, UIViewName::UICasino},
        {"Portal", Portal, UIViewName::UIHeroInfo},
        {"BoneFire", RestPortal, UIViewName::UIHeroInfo},
        {"ElfArtisan", ElfArtisan, UIViewName::UIEquipOps},
        {"Treasure", Treasure, UIViewName::UIDestinyCardResult, UITypeForTransit::DestinyCard},
        {"Escape", Escape, UIViewName::UIBattlePreview, UITypeForTransit::BattlePreview},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.View);
        StandOn(each.Card);
        // The card is fetched before the request, so Navigate receives the one the event was
        // chosen on, whatever the run's current card is afterwards.
        const DestinyCardPtr card = Run().CurrentCard();
        TrialRequests::SelDestinyCardEvent(static_cast<int>(each.Event));
        Driver::Step(2);
        EXPECT_EQ(Navigate(card), each.Type);
        EXPECT_TRUE(game.IsOpen(each.View));
    }
}

TEST_F(NavigationTest, ABattleCardGoesToItsPreparationOnlyOnceChosen) {
    StandOn("Normal");
    const DestinyCardPtr card = Run().CurrentCard();
    ASSERT_FALSE(card->Selected);
    Navigate(card);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIDestinyCardDetail));
    EXPECT_FALSE(game.IsOpen(UIViewName::UIPrepareForBattle));

    Views().CloseAllUI();
    TrialRequests::EnterPrepareForBattleDestinyCard();
    Driver::Step(2);
    // The same card led to its detail screen above; only its Selected flag, set through the
    // request, sends it to the preparation.
    ASSERT_TRUE(card->Selected);
    EXPECT_EQ(Navigate(card), UITypeForTransit::None);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle));
}

TEST_F(NavigationTest, ANewHeroComesBeforeTheNextRouteButNotBeforeTheEnd) {
    game.StartRoute();
    Walk(game, 5);
    Navigate(nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::UISelectTrialRoute));

    Run().NewHero = "Escape_Yuly";
    Navigate(nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::UINewHeroTip));

    // The hero is waiting again, but with this route at floor 5 the run is over, and its ending
    // takes precedence over the hero's tip.
    Run().Map().TrialRoutes[1]->CurFloor = 5;
    Run().NewHero = "Escape_Yuly";
    Navigate(nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::UISummery));
    Run().GameMode = GameMode::LastBattle;
    Navigate(nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIFinale));
}

TEST_F(NavigationTest, OnlyTheNextCardCanDoWithoutTheCover) {
    StandOn("Treasure");
    int left = 0;
    const auto finish = [&] {
        DestinyCardNavigation::Instance.FinishCard([&] { ++left; }, [] { return false; });
        Driver::Step(2);
    };
    finish();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIDestinyCardDetail));

    // After the walk the next stop is a route choice and not a card. The callback then has not run
    // after two steps, as it had above, but only once the cover has had time to close.
    Walk(game, 3);
    finish();
    EXPECT_EQ(left, 1);
    Driver::Wait(2);
    EXPECT_EQ(left, 2);
    EXPECT_TRUE(game.IsOpen(UIViewName::UISelectTrialRoute));
}

} // namespace
} // namespace Quorin

/*
 * Covers moving units along paths, directly and by swapping cells, the items and exits they meet
 * on the way, and the drawing of random cards. Tests place units and items on chosen cells, move
 * them, and then check positions, buff layers and the hooks that were heard. Paths are flat lists
 * of x and y, so two numbers make one cell. Items show their effect through the sample buffs they
 * give, where one use of SampleStacking is worth two layers.
 */
#include <fmt/ranges.h>

#include "battle/RulesTest.h"
#include "battle/map/EscapePort.h"

namespace Quorin {
namespace {

// Registers three items before a test can place them: Herb is spent by one use, Spring lasts, and
// Keg has SetPos turned on. The two stacking items show how often they were used, by layers.
class Movement : public RulesTest {
protected:
    Movement() {
        Data().MapItems.Set("Herb", {.Buff = "SampleStacking", .OnlyOnce = 1});
        Data().MapItems.Set("Spring", {.Buff = "SampleStacking"});
        Data().MapItems.Set("Keg", {.Buff = "SampleMark", .SetPos = 1});
    }

    /// The cells walked, the first ones of the path.
    std::optional<Path> Walk(Warrior* unit, Path path, bool forced = false) {
        // MoveOnPath takes its path from the unit, so it must be set first. The local copy is kept
        // because a forced walk empties the unit's own. An empty optional means the walk was
        // refused, while an empty path means that it was accepted but covered no cell.
        unit->MovingPath = path;
        const std::optional<int> cells = Battle().MoveOnPath(unit, forced);
        if (!cells) return std::nullopt;
        return Path(path.begin(), path.begin() + 2 * *cells);
    }
};

TEST_F(Movement, AWalkIsLimitedByRangeAndReadinessUnlessForced) {
    const Unit enemy = AddEnemy({.At = {{1, 1}}});
    const auto hear = [&](auto hook, std::string name) {
        Watch(hook, [this, name](Warrior*, int fx, int fy, const Path& walked, bool forced) {
            Note(fmt::format("{}{}{},{}:{}", name, forced ? "!" : "", fx, fy, fmt::join(walked, ",")));
        });
    };
    HEAR(BeforeMoveOnPath);
    hear(&BattlePVE::OnWarriorMovingOnPath, "on");
    hear(&BattlePVE::AfterMoveOnPath, "after");
    const Path four{2, 1, 3, 1, 4, 1, 5, 1};
    // Too long a path is refused quietly, while a path that does not start next to the unit, or an
    // empty one, throws. None of the three fires a hook.
    EXPECT_EQ(Walk(enemy, four), std::nullopt);
    EXPECT_EQ(FailureOf([&] { Walk(enemy, {3, 1}); }), "the warrior has not been right on the start position");
    EXPECT_ANY_THROW(Walk(enemy, {}));
    EXPECT_EQ(Heard(), "");

    EXPECT_EQ(Walk(enemy, {1, 2, 1, 3}), (Path{1, 2, 1, 3}));
    EXPECT_EQ(Heard(), "BeforeMoveOnPath on1,1:1,2,1,3 after1,1:1,2,1,3");
    // An ordinary walk leaves its path on the unit; the forced one at the end clears it.
    EXPECT_EQ(enemy->MovingPath, (Path{1, 2, 1, 3}));
    EXPECT_EQ(enemy->Pos(), (Cell{1, 3}));
    EXPECT_EQ(enemy->LastPosBeforeMove, (Cell{1, 1}));

    Battle().MoveWarroirs(enemy, 1, 1);
    enemy->ActionDone = true;
    // A unit that has acted walks zero cells, which is not the refusal seen above, and no hook
    // fires. Forcing overrides both the acted mark and the limit on range.
    EXPECT_EQ(Walk(enemy, {2, 1}), Path());
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Walk(enemy, four, true), four);
    EXPECT_EQ(Heard(), "BeforeMoveOnPath on!1,1:2,1,3,1,4,1,5,1 after!1,1:2,1,3,1,4,1,5,1");
    EXPECT_EQ(enemy->Pos(), (Cell{5, 1}));
    EXPECT_EQ(enemy->MovingPath, Path());
}

TEST_F(Movement, AStopCannotBeTakenBack) {
    const Unit enemy = AddEnemy({.At = {{1, 1}}});
    // The first handler asks for a stop at x = 3, and the second then sets false. The latch keeps
    // the stop, so the walk ends after two of its three cells.
    Watch(&BattlePVE::AfterWarriorPositionChanged, [](Warrior*, int x, int, Latch& stop) { stop.Set(x == 3); });
    Watch(&BattlePVE::AfterWarriorPositionChanged, [](Warrior*, int, int, Latch& stop) { stop.Set(false); });
    EXPECT_EQ(Walk(enemy, {2, 1, 3, 1, 4, 1}), (Path{2, 1, 3, 1}));
}

TEST_F(Movement, AMoveThatFailsLeavesTheUnitWhereItWas) {
    const Unit hero = AddHero({.Named = "Scout"});
    AddEnemy();
    // The enemy stands on 3, 1, and the two ways of moving report it with different messages.
    // After all three failures the map still has the hero on his starting cell.
    EXPECT_EQ(FailureOf([&] { Battle().MoveWarriorsDirectly(hero, 3, 1); }), "Scout position can not stand on: 3, 1");
    EXPECT_EQ(FailureOf([&] { Battle().PondoMove(hero, 3, 1); }), "position has already be occupied: 3, 1");
    EXPECT_ANY_THROW(Battle().ExchangeWarroirsPosition(2, 1, 10, 1));
    EXPECT_EQ(Map().GetAt(2, 1), hero);
}

TEST_F(Movement, DeploymentSwapsCells) {
    const Unit first = AddHero({.At = {{0, 0}}});
    const Unit second = AddHero({.At = {{0, 1}}});
    HEAR(OnPreparingOpsRecover), HEAR(OnWarriorPositionExchanged);
    // Swapping a cell with itself still fires the recovery hook but announces no exchange.
    Battle().ExchangeWarroirsPosition(0, 0, 0, 0);
    EXPECT_EQ(Heard(), "OnPreparingOpsRecover");
    Battle().ExchangeWarroirsPosition(0, 0, 0, 1);
    // The second unit is on 0, 0 by now. Swapping with a free cell simply moves it, and nothing is
    // left behind.
    Battle().ExchangeWarroirsPosition(0, 0, 1, 4);
    EXPECT_EQ(first->Pos(), (Cell{0, 1}));
    EXPECT_EQ(second->Pos(), (Cell{1, 4}));
    EXPECT_EQ(Map().GetAt(0, 0), nullptr);
}

TEST_F(Movement, AReplacementQueuedDuringARemovalKeepsTheBattleGoing) {
    AddHero();
    const Unit enemy = AddEnemy();
    Warrior* heir = Battle().Make<Warrior>(&Battle());
    heir->Team = Teams::Enemy;
    heir->HP = 1;
    Watch(&BattlePVE::BeforeWarriorRemoved, [&](Warrior*, std::string_view, Actions& delayed) {
        // The queued action puts the heir on 3, 1, where the enemy stood. It must run before the
        // battle checks for an end, or the last enemy's removal would finish it. The heir takes
        // the next index when it is added.
        delayed.push_back([&] { Battle().AddWarriorAt(3, 1, heir); });
    });
    Battle().Force2Die(enemy);
    EXPECT_FALSE(Battle().Finished);
    EXPECT_EQ(heir->AddIndex, enemy->AddIndex + 1);
}

TEST_F(Movement, AnItemIsUsedByStoppingOnItNotByCrossingIt) {
    const Unit hero = AddHero({.At = {{0, 0}}});
    const auto crossed = AddItem("Herb", {1, 0});
    const auto reached = AddItem("Herb", {2, 0});
    SetHand("PT PT");
    Move(hero, {{1, 0}, {2, 0}});
    // Two layers mean one use: the herb that was merely crossed gave nothing and is still there.
    EXPECT_EQ(Layers(hero, "SampleStacking"), 2);
    EXPECT_TRUE(crossed->IsOnMap());
    EXPECT_FALSE(reached->IsOnMap());
    // A direct move onto the crossed herb counts as stopping on it, so the layers go from 2 to 4.
    Battle().MoveWarriorsDirectly(hero, 1, 0);
    EXPECT_EQ(Layers(hero, "SampleStacking"), 4);
}

TEST_F(Movement, ALastingItemServesOnPlacementAndAtEachOwnTurnEnd) {
    AddItem("Spring", {0, 0});
    const Unit hero = AddHero({.At = {{0, 0}}});
    EXPECT_EQ(Layers(hero, "SampleStacking"), 2);
    EndTurn();
    // One more use brings 2 to 4. The enemy's and bookkeeping turns within EndTurn do not set it
    // off, or the layers would have reached their cap of 5.
    EXPECT_EQ(Layers(hero, "SampleStacking"), 4);
}

TEST_F(Movement, AThrownItemFollowsItsTargetOrIsUsedUp) {
    const Unit hero = AddHero();
    const auto spring = AddItem("Spring", {0, 0});
    const auto keg = AddItem("Keg", {5, 5});
    spring->Use2(hero, 2, 1);
    keg->Use2(hero, 2, 1);
    EXPECT_EQ(spring->Pos(), hero->Pos());
    // Both items give the hero their buff. Spring then lies on his cell, whereas Keg, which has
    // SetPos, is gone.
    EXPECT_FALSE(keg->IsOnMap());
    EXPECT_TRUE(Has(hero, "SampleStacking") && Has(hero, "SampleMark"));
}

TEST_F(Movement, ItemsSwapUnlessAUnitIsInTheWay) {
    const auto spring = AddItem("Spring", {0, 0});
    const auto keg = AddItem("Keg", {1, 0});
    AddExit({9, 0});
    // The exit's cell refuses the item. Had Spring gone to 9, 0, the next swap would have left Keg
    // there and not on 0, 0.
    spring->Use2(nullptr, 9, 0);
    spring->Use2(nullptr, 1, 0);
    EXPECT_EQ(spring->Pos(), (Cell{1, 0}));
    EXPECT_EQ(keg->Pos(), (Cell{0, 0}));

    const Unit hero = AddHero({.At = {{1, 0}}});
    // Spring goes to 0, 0, which would send Keg to 1, 0. The hero stands there, so Keg is used on
    // him instead of being laid down.
    spring->Use2(nullptr, 0, 0);
    EXPECT_EQ(spring->Pos(), (Cell{0, 0}));
    EXPECT_FALSE(keg->IsOnMap());
    EXPECT_TRUE(Has(hero, "SampleMark"));
}

TEST_F(Movement, OnlyThePlayersUnitsLeaveByTheExit) {
    Reset({.Type = "Escape"});
    const Unit hero = AddHero({.At = {{8, 0}}});
    const Unit enemy = AddEnemy({.At = {{9, 1}}});
    AddExit({9, 0});
    Watch(&Battle::AfterWarriorRemoved,
          [&](Warrior* unit, std::string_view reason) { Note(fmt::format("{} {}", unit->ID, reason)); });
    // The enemy steps onto the exit and off again without leaving, and no removal is noted for it.
    Move(enemy, {{9, 0}});
    Move(enemy, {{9, 1}});
    SetHand("PT");
    Move(hero, {{9, 0}});
    EXPECT_TRUE(enemy->IsOnMap());
    EXPECT_EQ(Heard(), hero->ID + " " + std::string(Reason::Escaped));
    EXPECT_EQ(Result(), WinInfo::Win);

    auto* exit = Map().GetAt<EscapePort>(9, 0);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(FailureOf([&] { exit->SetSetPos(true); }), "can not change SetPos of an EscapePort");
    EXPECT_EQ(FailureOf([&] { exit->OnRemovedFromMap(); }), "can not remove an EscapePort");
    EXPECT_FALSE(exit->SetPos());
}

TEST_F(Movement, EachRandomCardTakesOneDrawEvenWhenAHookDecidesIt) {
    // The copy starts from the same state as the battle's generator, so any draw too many or too
    // few puts the two out of step. Cards asked for by name take no draw, which is why the twin is
    // not advanced for them.
    SRandom twin = Battle().SRand;
    EXPECT_EQ(Battle().GenRandomCards(2, "EN")[1]->Name, "EN");
    for (const BattleCard* card : Battle().GenRandomCards(3)) {
        EXPECT_EQ(card->Name, BattleCard::CardTypes[twin.Next(0, 4)]);
    }
    Watch(&BattlePVE::BeforeGenRandomCards, [](int& index) { index = 1; });
    EXPECT_EQ(Battle().GenRandomCards(1)[0]->Name, "ES");
    // The hook's index decided the card, but a draw was still used up, and the twin has to make
    // one to match.
    twin.Next();
    EXPECT_EQ(Battle().SRand.Next(), twin.Next());
    EXPECT_ANY_THROW(Battle().GenRandomCards(1, "Joker"));

    // The round's cards come after those already listed.
    const auto perRound = [&] {
        BattleCards cards{Battle().BCF->Create("PT")};
        Battle().GenRandomCardsPerRound(1, cards);
        EXPECT_EQ(cards.front()->Name, "PT");
        return cards.size() - 1;
    };
    EXPECT_EQ(perRound(), 2u);
    Reset({.Type = "Escape"});
    EXPECT_EQ(perRound(), 3u);
    // Escape battles deal 3 cards a round. Taking 4 away makes -1, which must deal none.
    Watch(&BattlePVE::BeforeGenRandomCardsPerRound, [](int, int& num) { num -= 4; });
    EXPECT_EQ(perRound(), 0u);
}

} // namespace
} // namespace Quorin

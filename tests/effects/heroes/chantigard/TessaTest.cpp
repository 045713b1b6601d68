/*
 * Examines Tessa's follow-up shots after a teammate's attack, the sharing of statuses at the end
 * of the turn, and a card strike that depends on whether the target can answer. Losses add up
 * within a test, so each expected total includes the earlier blows.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Tessa = PlainFigures;

TEST_F(Tessa, FollowsUpAttacksInHerRangeButNoCounterAttacks) {
    const auto hero = AddKit("Tessa");
    const auto mate = AddHero({.At = Cell{4, 1}, .Counters = true});
    const auto foe = AddEnemy({.Counters = true});
    const auto far = AddEnemy({.At = Cell{5, 1}});
    // Having already acted does not stop her from following up.
    Idle(hero);
    Strike(mate, foe);
    // The foe loses 100 to each of them, and its answer costs Tessa half a blow.
    EXPECT_EQ(std::pair(Lost(foe), Lost(hero)), std::pair(200, 50));
    Strike(mate, far);
    EXPECT_EQ(Lost(far), 100);
    Strike(foe, mate);
    // Only the mate's counter of 50 is added; a counter brings no follow-up.
    EXPECT_EQ(Lost(foe), 250);
    Give(hero, "Stun");
    Strike(mate, foe);
    EXPECT_EQ(Lost(foe), 350);
}

TEST_F(Tessa, HerRunesReachFurtherGoUnansweredAndShareEveryStatus) {
    const auto hero = AddKit("Tessa", AllRunes);
    const auto mate = AddHero({.At = Cell{4, 1}});
    const auto robot = AddAlly();
    const auto foe = AddEnemy({.At = Cell{5, 1}, .Range = Distances{3}, .Counters = true});
    Strike(mate, foe);
    // The foe could reach three cells and does counter, yet she takes nothing.
    EXPECT_EQ(std::pair(Lost(foe), Lost(hero)), std::pair(200, 0));

    Give(hero, "ARMInc");
    Give(hero, "POWDec");
    EndTurn();
    EXPECT_TRUE(Has(mate, "ARMInc") && Has(mate, "POWDec"));
    EXPECT_FALSE(Has(robot, "ARMInc"));
}

TEST_F(Tessa, SuppressionPunishesWhoeverCannotStrikeBack) {
    // Against a target that cannot answer, 200 becomes 300 without runes; with AllRunes the damage
    // stays 200 and the mate gets ATKInc instead.
    const struct {
        Runes Worn;
        bool Counters;
        int Damage;
        bool Cheers;
    } cases[] = {
        {{}, true, 200, false}, {{}, false, 300, false}, {AllRunes, true, 200, false}, {AllRunes, false, 200, true}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Tessa", row.Worn);
        const auto mate = AddHero();
        const auto foe = AddEnemy({.Counters = row.Counters});
        Strike(hero, foe, "ES PT ATK");
        EXPECT_EQ(std::pair(Lost(foe), Has(mate, "ATKInc")), std::pair(row.Damage, row.Cheers));
    }
}

} // namespace
} // namespace Quorin

/*
 * Covers cards drawn by walking, an area strike, a stunning attack and a shield given up for
 * immunity to splash. Explicit cells matter here, because distance decides who is hit, who is
 * spared and who can answer. Where runes change the outcome, the same board is rebuilt after
 * Clear.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Yuly = PlainFigures;

TEST_F(Yuly, SprintDrawsAfterAnyLongWalkOfTheTeam) {
    const struct {
        Runes Worn;
        const char* Cards;
        // Without runes the third card of a walk earns one draw; with AllRunes three cards earn
        // nothing and the fourth earns two.
        int Drawn;
    } cases[] = {{{}, "EN EN", 0}, {{}, "EN EN EN", 1}, {AllRunes, "EN EN EN", 0}, {AllRunes, "EN EN EN EN", 2}};
    for (const auto& row : cases) {
        Clear();
        AddKit("Yuly", row.Worn);
        const auto mate = AddHero();
        AddEnemy();
        // A teammate walks, not Yuly, so the draw cannot depend on her own movement.
        Move(mate, Spending(mate, row.Cards));
        EXPECT_EQ(HandSize(), row.Drawn) << row.Cards;
    }
}

TEST_F(Yuly, HailOfArrowsFallsOnTheEnemiesAroundItsTarget) {
    for (const Runes& runes : {Runes{}, AllRunes}) {
        Clear();
        const auto hero = AddKit("Yuly", runes);
        const auto mate = AddHero({.At = Cell{4, 2}});
        const auto foe = AddEnemy({.At = Cell{4, 1}});
        const auto diagonal = AddEnemy({.At = Cell{5, 2}});
        const auto far = AddEnemy({.At = Cell{6, 1}});
        Strike(hero, foe, "ATK EN ATK PT");
        // The diagonal enemy is next to the target and takes the full 200, the one two cells off
        // takes none, and the teammate beside the target is spared.
        EXPECT_EQ(std::tuple(Lost(foe), Lost(diagonal), Lost(far), Lost(mate)), std::tuple(200, 200, 0, 0));
        EXPECT_EQ(Has(mate, "ARMInc") && Has(hero, "RESInc"), runes == AllRunes);
        EXPECT_EQ(Has(foe, "Stun"), runes == AllRunes);
        EXPECT_FALSE(Has(diagonal, "Stun"));
    }
}

TEST_F(Yuly, WindArrowSparesWhoeverCanStrikeBack) {
    const auto hero = AddKit("Yuly", AllRunes);
    const auto archer = AddEnemy({.At = Cell{4, 1}, .Range = Distances{2}, .Counters = true});
    Attack(hero, archer);
    EXPECT_FALSE(Has(archer, "Stun"));
}

TEST_F(Yuly, AcrobaticsTradesHerShieldForDodgingSplash) {
    const auto hero = AddKit("Yuly", AllRunes);
    const auto mate = AddHero();
    const auto foe = AddEnemy({.At = Cell{3, 2}, .Range = Distances{1, 2}, .Skills = {"CleaveBuff"}});
    EXPECT_EQ(hero->MaxES, 0);
    Strike(foe, mate);
    EXPECT_EQ(Lost(hero), 0);
    Strike(foe, hero);
    // The mate's 200 is 100 from the direct strike plus 100 of splash when Yuly is struck; she
    // herself pays only for the direct one.
    EXPECT_EQ(std::pair(Lost(hero), Lost(mate)), std::pair(100, 200));
    // Her shield cap is 0 only while she is in the battle; removing her brings back 200.
    Arrange([&] { Battle().RemoveWarrior(hero); });
    EXPECT_EQ(hero->MaxES, 200);
}

} // namespace
} // namespace Quorin

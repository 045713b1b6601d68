/*
 * Tests Melissa's cleansing at the end of the turn and the aura that her walk sets off. The walks
 * are paid with PT cards through Spending, and the runes decide whether the aura heals, shields,
 * regenerates or does harm. Most checks look at a second hero, placed near or far to show the
 * reach.
 */
#include "effects/heroes/PlainFigures.h"
#include "effects/run/IdolAddHP.h"

namespace Quorin {
namespace {

using Melissa = PlainFigures;

TEST_F(Melissa, FirstAidCleansesHerNeighboursOrEveryoneUnlessSheIsControlled) {
    // Two rounds, so that a status gone after the turn was cleansed and did not just run out.
    Tune("Stun", {{"RoundNum", 2}, {"MaxRoundNum", 2}});
    Tune("Root", {{"RoundNum", 2}, {"MaxRoundNum", 2}});
    const struct {
        Runes Worn;
        const char* Own;
        // Whether Melissa, the neighbour and the diagonal hero still have their status. The empty
        // braces of the second row mean that all three are cleansed; under Stun she helps nobody.
        std::array<bool, 3> Left;
    } cases[] = {{{}, "Root", {false, false, true}}, {AllRunes, "Root", {}}, {AllRunes, "Stun", {true, true, true}}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Melissa", row.Worn);
        const auto near = AddHero();
        const auto diagonal = AddHero({.At = Cell{1, 2}});
        AddEnemy();
        Give(hero, row.Own);
        Give(near, "Root");
        Give(near, "ATKInc");
        Give(diagonal, "Root");
        EndTurn();
        EXPECT_EQ((std::array{Has(hero, row.Own), Has(near, "Root"), Has(diagonal, "Root")}), row.Left);
        EXPECT_TRUE(Has(near, "ATKInc"));
    }
}

TEST_F(Melissa, HerAuraHealsTheTeamOnceAWalk) {
    const struct {
        Runes Worn;
        int HP, ES, Regeneration;
    } cases[] = {{{}, 1000, 0, 0}, {{"EndlessCure"}, 1000, 50, 0}, {{"PowerfulRegrowth", "EndlessCure"}, 950, 0, 3}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Melissa", row.Worn, {.HP = 100});
        const auto mate = AddHero({.At = Cell{8, 4}, .HP = 850, .MaxES = 200});
        AddEnemy();
        Move(hero, Spending(hero, "PT PT PT PT PT PT"));
        EXPECT_EQ(hero->HP, row.Regeneration ? 200 : 300);
        // The aura heals 200 once, though the walk spends six cards. The mate goes from 850 to
        // 1000, and EndlessCure turns the 50 left over into shield. PowerfulRegrowth heals 100 and
        // adds three layers of Regeneration, so 950 leaves nothing over.
        EXPECT_EQ(std::tuple(mate->HP, mate->ES, Layers(mate, "Regeneration")),
                  std::tuple(row.HP, row.ES, row.Regeneration));
    }
}

TEST_F(Melissa, TheOverflowThatBecomesShieldCountsTheStatuesBlessing) {
    const auto hero = AddKit("Melissa", {"EndlessCure"}, {.HP = 100});
    const auto mate = AddHero({.At = Cell{8, 4}, .HP = 850, .MaxES = 200});
    AddEnemy();
    Arrange([&] {
        auto* idol = Battle().Make<IdolAddHP>(Battle());
        idol->Effect = 50;
        Battle().AddBuff(idol);
    });
    Move(hero, Spending(hero, "PT PT PT PT PT PT"));
    // The aura's 200 is blessed to 300, of which 150 find no room.
    EXPECT_EQ(std::pair(mate->HP, mate->ES), std::pair(1000, 150));
}

TEST_F(Melissa, TheAuraOfDoomStrikesEveryEnemyInFullAndHealsNobody) {
    const auto hero = AddKit("Melissa", AllRunes, {.HP = 100});
    const auto foe = AddEnemy({.At = Cell{9, 5}, .RES = 100});
    const auto weak = AddEnemy({.HP = 200});
    Move(hero, Spending(hero, "PT PT PT"));
    // The aura's 200 reaches the far corner and is halved by the resistance of 100. The other
    // enemy has 200 health and dies, so the damage is not shared out between them.
    EXPECT_EQ(Lost(foe), 100);
    EXPECT_TRUE(Has(foe, "Untreatable"));
    EXPECT_TRUE(weak->IsDead());
    EXPECT_EQ(std::pair(hero->HP, Layers(hero, "Regeneration")), std::pair(100, 3));
}

} // namespace
} // namespace Quorin

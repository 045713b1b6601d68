/*
 * Tests Asimov's charge, which moves him to a cell and cuts those around it, and the rune that
 * repeats it for as long as he can pay.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Asimov = PlainFigures;

TEST_F(Asimov, CrossSlashChargesAndCutsTheNeighbours) {
    for (const bool shockwave : {false, true}) {
        Clear();
        const auto hero = AddKit("Asimov", shockwave ? Runes{"Shockwave"} : Runes{});
        const auto mate = AddHero({.At = Cell{4, 2}});
        const auto foe = AddEnemy({.At = Cell{5, 1}});
        const auto diagonal = AddEnemy({.At = Cell{5, 2}});
        SetEnergy(100);
        CastAt(hero, Cell{4, 1});
        EXPECT_EQ(hero->Pos(), (Cell{4, 1}));
        // From (4, 1) the slash reaches (5, 1) and (4, 2) but not the diagonal (5, 2). Shockwave
        // makes it hit and stun the mate as well.
        EXPECT_EQ(std::tuple(Lost(foe), Lost(diagonal), Lost(mate)), std::tuple(200, 0, shockwave ? 200 : 0));
        EXPECT_EQ(std::pair(Has(foe, "Stun"), Has(mate, "Stun")), std::pair(shockwave, shockwave));
        EXPECT_EQ(Battle().Energy, 60);
        EXPECT_TRUE(hero->ActionDone);
    }
}

TEST_F(Asimov, ContinuousChargeSlashesUntilTheEnergyRunsOut) {
    const auto hero = AddKit("Asimov", AllRunes);
    const auto foe = AddEnemy({.At = Cell{5, 1}});
    EXPECT_EQ(hero->AttackRange, (Distances{1, 2}));
    SetEnergy(80);
    CastAt(hero, Cell{4, 1});
    EXPECT_EQ(Lost(foe), 600);
    // With all runes a slash costs 25 instead of 40. Three use 75 of the 80 energy, and the 5 left
    // cannot pay for a fourth.
    EXPECT_EQ(Battle().Energy, 80 - 3 * 25);
    EXPECT_TRUE(hero->ActionDone);
}

TEST_F(Asimov, AFreeSlashDoesNotChain) {
    const auto hero = AddKit("Asimov", {"ContinuousCharge"});
    const auto foe = AddEnemy({.At = Cell{5, 1}});
    Rig(&BattlePVE::CalculateFireSkillCost, [](Warrior*, ActiveSkill*, Percents& cost) { cost.push_back(-100); });
    CastAt(hero, Cell{4, 1});
    EXPECT_EQ(Lost(foe), 200);
    EXPECT_FALSE(hero->ActionDone);
}

TEST_F(Asimov, ASlashPaidInHealthChains) {
    const auto hero = AddKit("Asimov", {"ContinuousCharge"});
    const auto foe = AddEnemy({.At = Cell{5, 1}});
    Rig(&BattlePVE::GetFireSkillCostType, [](Warrior*, std::string& type) { type = "HP"; });
    CastAt(hero, Cell{4, 1});
    // Paid in health, the cost of 40 takes 400 of his 1000. Two slashes leave 200, too little for
    // a third.
    EXPECT_EQ(std::pair(Lost(foe), hero->HP), std::pair(400, 200));
}

} // namespace
} // namespace Quorin

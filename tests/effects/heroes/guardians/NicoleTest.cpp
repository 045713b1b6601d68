/*
 * Tests how Nicole's statuses weaken the enemy, and the dragon form that doubles her and lives on
 * energy. The form is entered by a cast and paid for as turns end, so the upkeep tests set the
 * energy just before EndTurn.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Nicole = PlainFigures;

TEST_F(Nicole, HerSoulWeakensEveryEnemyWhileSheIsBuffedOrAwakened) {
    // Root is no buff, so the first row changes nothing, while ARMInc takes 15 off ATK and POW.
    // With AllRunes the cut falls on ARM and RES instead and needs no buff.
    const struct {
        Runes Worn;
        const char* Status;
        std::array<int, 4> Changes;
    } cases[] = {{{}, "Root", {}}, {{}, "ARMInc", {-15, -15, 0, 0}}, {AllRunes, "Root", {0, 0, -15, -15}}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Nicole", row.Worn);
        const auto foe = AddBoss();
        Give(hero, row.Status);
        EndTurn();
        EXPECT_EQ((std::array{foe->ATKInc, foe->POWInc, foe->ARMInc, foe->RESInc}), row.Changes);
    }
}

TEST_F(Nicole, TheDragonDoublesHerForAsLongAsItIsFed) {
    const auto hero = AddKit("Nicole", {}, {.HP = 370, .ARM = 7, .RES = 9});
    AddEnemy();
    const auto stats = [&] { return std::array{hero->MaxHP, hero->HP, hero->MaxES, hero->POW, hero->ARM, hero->RES}; };
    SetEnergy(100);
    hero->ES = 30;
    Cast(hero);
    Cast(hero);
    // The second cast costs another 40, 100 - 2 x 40 = 20, but doesn't double her again.
    EXPECT_EQ(stats(), (std::array{2000, 740, 400, 200, 14, 18}));
    EXPECT_EQ(std::tuple(hero->ES, Battle().Energy, hero->ActionDone), std::tuple(60, 20, false));
    EXPECT_TRUE(hero->ImmuneBuff("Stun"));
    EXPECT_FALSE(Give(hero, "Stun"));

    // One short of two payments: 79 - 40 = 39 can't cover the next 40, so the form ends and the 39
    // stays unspent.
    SetEnergy(79);
    EndTurn();
    EXPECT_EQ(hero->State, "Nicoledragon");
    EndTurn();
    EXPECT_EQ(hero->State, "Nicolelf");
    EXPECT_EQ(stats(), (std::array{1000, 370, 200, 100, 7, 9}));
    EXPECT_EQ(Battle().Energy, 39);
    EXPECT_FALSE(hero->ImmuneBuff("Stun"));
    EXPECT_TRUE(Give(hero, "Stun"));
}

TEST_F(Nicole, ExactlyTheUpkeepKeepsTheDragon) {
    const auto hero = AddKit("Nicole");
    AddEnemy();
    SetEnergy(40);
    Cast(hero);
    SetEnergy(40);
    EndTurn();
    EXPECT_EQ(std::pair(hero->State, Battle().Energy), std::pair(std::string("Nicoledragon"), 0));
    EndTurn();
    EXPECT_EQ(std::pair(hero->State, Battle().Energy), std::pair(std::string("Nicolelf"), 0));
}

TEST_F(Nicole, TheAscendedDragonNeedsNoUpkeepAndReckonsWithDebuffs) {
    const auto hero = AddKit("Nicole", AllRunes);
    const auto foe = AddEnemy();
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100);

    Ready(hero);
    SetEnergy(100);
    Cast(hero);
    EXPECT_EQ(Battle().Energy, 0);
    EndTurn();
    Attack(hero, foe);
    // The first blow dealt 100; the dragon adds 200 + 150, after a turn that ended with no energy
    // to pay from.
    EXPECT_EQ(Lost(foe), 100 + 200 + 3 * 50);
}

} // namespace
} // namespace Quorin

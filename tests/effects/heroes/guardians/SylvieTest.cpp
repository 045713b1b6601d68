/*
 * Tests what the forest does for Sylvie as a turn ends, and how her heal is paid for and spread.
 * Shield and health are mostly set after the battle is prepared, so that the sums start from known
 * figures.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Sylvie = PlainFigures;

TEST_F(Sylvie, TheForestHealsOrCleansesOrAvengesHer) {
    // Without runes she gains 200 health if she has no debuff; otherwise the debuffs go and
    // Regeneration comes. With AllRunes she gets nothing when uncursed, and when cursed she keeps
    // her debuffs while the foe loses 200.
    const struct {
        Runes Worn;
        bool Cursed;
        int HP, Damage;
        bool Regenerates;
    } cases[] = {{{}, false, 300, 0, false},
                 {{}, true, 100, 0, true},
                 {AllRunes, false, 100, 0, false},
                 {AllRunes, true, 100, 200, false}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Sylvie", row.Worn);
        const auto foe = AddEnemy({.At = Cell{9, 5}});
        Begin();
        hero->HP = 100;
        for (const char* debuff : {"ARMDec", "RESDec"}) {
            if (row.Cursed) Give(hero, debuff);
        }
        EndTurn();
        EXPECT_EQ(std::tuple(hero->HP, Lost(foe), Has(hero, "Regeneration")),
                  std::tuple(row.HP, row.Damage, row.Regenerates));
        EXPECT_EQ(Has(hero, "ARMDec") || Has(hero, "RESDec"), row.Damage > 0);
    }
}

TEST_F(Sylvie, PaysForAHealWithShieldThenHealthButNeverHerLife) {
    // The price is 50, shield first. A shield of 80 keeps 30; one of 20 leaves 30 to pay from
    // health, 100 - 30 = 70; with 30 health and no shield the payment stops at 1.
    const std::array<int, 4> cases[] = {{80, 100, 30, 100}, {20, 100, 0, 70}, {0, 30, 0, 1}};
    for (const auto [shield, health, shieldLeft, healthLeft] : cases) {
        Clear();
        const auto hero = AddKit("Sylvie");
        const auto mate = AddHero({.At = Cell{9, 5}, .HP = 100});
        AddEnemy();
        SetEnergy(40);
        hero->ES = shield;
        hero->HP = health;
        CastAt(hero, mate);
        EXPECT_EQ(std::tuple(mate->HP, hero->ES, hero->HP), std::tuple(300, shieldLeft, healthLeft));
    }
}

TEST_F(Sylvie, ChoosingHerselfUnderPerfectConnectionHealsTwiceUnlessTheCircleDropsTheRepeat) {
    const struct {
        Runes Worn;
        int HP;
    } cases[] = {{{"PerfectConnection"}, 100 + 2 * 200}, {{"PerfectConnection", "CircleofLife"}, 100 + 200}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Sylvie", row.Worn);
        AddEnemy({.At = Cell{9, 5}});
        Begin();
        SetEnergy(60);
        hero->HP = 100;
        hero->ES = 200;
        CastAt(hero, hero);
        // Even two heals cost a single 50 of shield, from 200 to 150.
        EXPECT_EQ(std::tuple(hero->HP, hero->ES), std::tuple(row.HP, 150));
    }
}

TEST_F(Sylvie, HerRunesWidenTheHealAndLiftEveryDebuff) {
    const auto hero = AddKit("Sylvie", AllRunes, {.HP = 100});
    const auto mate = AddHero({.HP = 100});
    const auto beside = AddHero({.HP = 100});
    const auto foe = AddEnemy({.At = Cell{3, 2}, .HP = 100});
    for (const char* status : {"Root", "Blind", "ATKInc"}) Give(mate, status);
    SetEnergy(20);
    CastAt(hero, mate);
    // Sylvie is healed by 200 as well and pays the 50 from health: 100 + 200 - 50 = 250. The foe
    // is just as hurt and gets nothing.
    EXPECT_EQ(std::tuple(mate->HP, beside->HP, hero->HP, foe->HP), std::tuple(300, 300, 300 - 50, 100));
    EXPECT_EQ(std::tuple(Has(mate, "Root"), Has(mate, "Blind"), Has(mate, "ATKInc")), std::tuple(false, false, true));
}

} // namespace
} // namespace Quorin

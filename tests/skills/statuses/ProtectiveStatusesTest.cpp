/*
 * Exercises the statuses that refuse debuffs, damage, healing or death. Preview asks what adding a
 * status would do, and Give then really tries it, so the tests can compare the forecast with the
 * outcome. HP changes go through ChangeHP or real attacks, and Watch counts the events that follow
 * a death or a removal.
 */
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using Answer = Battle::SimAddBuffResult;

class ProtectiveStatuses : public StatusTest {
protected:
    // The status is created but not added, so asking changes nothing on the unit.
    Answer Preview(Unit unit, std::string_view id) { return Battle().SimulateAddBuff(Battle().Create(id, unit)); }
};

TEST_F(ProtectiveStatuses, AnImmunityRefusesOneIDOnOneUnit) {
    const Unit hero = AddHero();
    const Unit other = AddHero();
    for (const std::string id : {"Burning", "Freeze", "Poisoning", "Sleep", "Stun", "Taunt"}) {
        // Each ID is previewed before and after its immunity is given. The other hero, who has
        // none, must keep getting Add.
        SCOPED_TRACE(id);
        EXPECT_EQ(Preview(hero, id), Answer::Add);
        Give(hero, "Immune" + id);
        EXPECT_EQ(Preview(hero, id), Answer::Immuned);
        EXPECT_EQ(Preview(other, id), Answer::Add);
        EXPECT_FALSE(Give(hero, id));
    }
    // The immunity to Poisoning goes by exact ID and does not cover FrogPoison.
    EXPECT_TRUE(Give(hero, "FrogPoison"));
    EXPECT_EQ(Rounds(hero, "ImmuneStun"), 999);
}

TEST_F(ProtectiveStatuses, InspirationRefusesExactlyTheDebuffs) {
    const Unit hero = AddHero();
    Put(hero, "Inspiration");
    for (const char* id : {"Stun", "Freeze", "Sleep", "Taunt", "Root", "Blind", "Exhaust", "ATKDec", "POWDec", "ARMDec",
                           "RESDec", "Untreatable", "Bleeding", "Burning", "Poisoning", "MysticSword", "FrogPoison"}) {
        EXPECT_EQ(Preview(hero, id), Answer::Immuned) << id;
        EXPECT_FALSE(Give(hero, id)) << id;
    }
    // Marks pass although they help the other side, and so does SleepAfterActionDone, even though
    // Sleep itself is refused.
    for (const char* id : {"ATKInc", "Regeneration", "Blessing", "ImmuneStun", "ArcaneMark", "AssassinMark",
                           "HuntingMark", "SleepAfterActionDone"}) {
        EXPECT_TRUE(Give(hero, id)) << id;
    }
}

TEST_F(ProtectiveStatuses, PrecautionSpendsALayerOnlyOnADebuffThatWouldLand) {
    const Unit hero = AddHero();
    for (int i = 0; i < 3; ++i) Put(hero, "Precaution");
    Give(hero, "ImmuneStun");
    Give(hero, "Stun");
    EXPECT_EQ(Preview(hero, "Root"), Answer::Resisted);
    // Three additions are held at two layers. Neither the Stun stopped by the immunity nor the
    // preview of Root has used one up.
    EXPECT_EQ(Layers(hero, "Precaution"), 2);

    EXPECT_FALSE(Give(hero, "Root"));
    EXPECT_FALSE(Give(hero, "Root"));
    EXPECT_FALSE(Has(hero, "Precaution"));
    EXPECT_TRUE(Give(hero, "Root"));
}

TEST_F(ProtectiveStatuses, BlessingTurnsOneLethalLossIntoAHeal) {
    const Unit hero = AddHero({.HP = 30, .MaxHP = 200});
    Put(hero, "Blessing");
    // The lethal loss is forecast as no change, and the forecast does not spend the blessing.
    EXPECT_EQ(Battle().SimulateAddHP(hero, -50), 0);
    ChangeHP(hero, -29);
    EXPECT_EQ(hero->HP, 1);
    ChangeHP(hero, -1);
    // At 1 HP the next loss would kill, so it is replaced by a heal of 30 percent of 200: 1 + 60.
    EXPECT_EQ(hero->HP, 61);
    EXPECT_FALSE(Has(hero, "Blessing"));
}

// A unit kept alive by these statuses dies when they run out, but leaving the battle must not
// count as a death. Removal is counted separately, because every ending must remove the unit
// exactly once.
TEST_F(ProtectiveStatuses, BorrowedTimeKillsOnceWhenItEndsButNotAUnitThatLeaves) {
    const struct {
        const char* Ending;
        std::function<void(Unit)> End;
        // The lambdas call Battle() only when they run, so each acts on the battle in place after
        // Reset.
        int Deaths;
    } cases[] = {
        {"runs out", [&](Unit) { Battle().ActionDone(Teams::Player); }, 1},
        {"is killed", [&](Unit unit) { Battle().Force2Die(unit); }, 1},
        {"escapes", [&](Unit unit) { Battle().RemoveWarrior(unit, Reason::Escaped); }, 0},
        {"is swallowed", [&](Unit unit) { Battle().RemoveWarrior(unit); }, 0},
    };
    for (const char* id : {"ImmortalBarriering", "ImmortalCalling"}) {
        for (const auto& ending : cases) {
            SCOPED_TRACE(std::string(id) + " " + ending.Ending);
            Reset();
            // A second hero keeps the side from being empty once the unit is gone.
            AddHero();
            const Unit unit = AddHero({.HP = 30});
            int deaths = 0;
            int removals = 0;
            Watch(&BattlePVE::AfterWarriorDead, [&] { ++deaths; });
            Watch(&BattlePVE::AfterWarriorRemoved, [&] { ++removals; });
            Put(unit, id, 1);
            ChangeHP(unit, -500);
            // The loss of 500 is refused entirely, not merely stopped at 1 HP.
            EXPECT_EQ(unit->HP, 30);

            Arrange([&] { ending.End(unit); });
            EXPECT_EQ(deaths, ending.Deaths);
            EXPECT_EQ(removals, 1);
        }
    }
}

TEST_F(ProtectiveStatuses, OnlyChaosPiercesInvincibility) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    Put(hero, "Invincibility");
    EXPECT_EQ(Blow(enemy, hero), 0);
    EXPECT_EQ(Blow(hero, enemy), 100);
    Arrange([&] {
        Battle().DirectDamage(enemy, hero, {}, Damage::Magic, 30);
        Battle().DirectDamage(enemy, hero, {}, Damage::Chaos, 20);
    });
    // The blow and the 30 magic damage are blocked, which leaves only the 20 chaos damage.
    EXPECT_EQ(Lost(hero), 20);
}

TEST_F(ProtectiveStatuses, UntreatableStopsHealingButNotHarm) {
    const Unit hero = AddHero({.HP = 500});
    Put(hero, "Untreatable");
    EXPECT_EQ(Battle().SimulateAddHP(hero, 100), 0);
    ChangeHP(hero, 100);
    ChangeHP(hero, -10);
    // The heal of 100 is dropped and the loss of 10 goes through: 500 - 10.
    EXPECT_EQ(hero->HP, 490);
}

} // namespace
} // namespace Quorin

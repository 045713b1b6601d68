/*
 * Casts monster skills and checks who is struck, how hard, with what status and under which
 * conditions. AddCaster empties the skill's table row and then makes an enemy of known strength
 * that has the skill; Cast lets it find its victims, and Recast readies it first for another go.
 * Positions matter: many victims are chosen by the steps between cells, and ties by the order in
 * which the map is gone over. Wounds add up over the casts of a battle, so later sums include
 * earlier ones.
 */
#include <algorithm>
#include <iterator>

#include "data/GameData.h"
#include "effects/skills/monsters/MonsterAttack.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

/// The skills have their built-in figures here, whatever the table makes of them.
class MonsterSkills : public BattleTest {
protected:
    Unit AddCaster(const std::string& skill, Cell at = {5, 2}) {
        Data().Skills.Set(skill, {});
        return AddEnemy({.At = at, .ATK = 100, .POW = 10, .Skills = {skill}});
    }
    void Recast(Unit caster) {
        Ready(caster);
        Cast(caster);
    }
    static bool Available(const Warrior* caster) { return caster->GetActiveSkill<NpcActiveSkill>()->Available(); }
    int Count(std::string_view id) { return std::ssize(Battle().Map().GetByType<Warrior>(id)); }
};

TEST_F(MonsterSkills, EachStrikeHasItsVictimItsStrengthAndItsStatus) {
    // The values double as indexes into the party below, so the two orders must match.
    enum Victim { Nearest, Farthest, Weakest, Healthiest, Unarmoured };
    struct Case {
        const char* Skill;
        Victim Who;
        int Damage;
        const char* Status = nullptr;
    };
    // Armour halves physical damage for all but one.
    const Case cases[] = {
        {"Bite", Nearest, 82},
        {"Pecking", Nearest, 64},
        {"ShockwaveHammer", Nearest, 75},
        {"TentacleBash", Nearest, 100, "Stun"},
        {"Ripper", Nearest, 105, "Bleeding"},
        {"Hunting", Nearest, 0, "HuntingMark"},
        {"RockThrow", Unarmoured, 105},
        {"IceSpear", Weakest, 10, "Bleeding"},
        {"Venom", Healthiest, 88, "Poisoning"},
        {"HerdRush", Farthest, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill);
        Reset();
        // From the caster at (5, 2) the five stand 2, 8, 3, 4 and 4 steps away: the first is
        // nearest, the second farthest, the third and fourth stand out by their health, and the
        // ally alone has no armour.
        const std::array<Unit, 5> party{
            AddHero({.At = Cell{7, 2}, .ARM = 100}), AddHero({.At = Cell{0, 5}, .ARM = 100}),
            AddHero({.At = Cell{2, 2}, .MaxHP = 500, .ARM = 100}),
            AddHero({.At = Cell{3, 0}, .MaxHP = 2000, .ARM = 100}), AddAlly({.At = Cell{6, 5}})};
        Cast(AddCaster(c.Skill));
        for (int i = 0; i < std::ssize(party); ++i) {
            EXPECT_EQ(Lost(party[i]), i == c.Who ? c.Damage : 0);
            EXPECT_EQ(c.Status && Has(party[i], c.Status), c.Status && i == c.Who);
        }
    }
}

TEST_F(MonsterSkills, OfEqualVictimsTheOneMetFirstColumnByColumnIsStruck) {
    // (4, 1), (4, 3) and (7, 2) are all two steps away, and everyone has the same health.
    const struct {
        const char* Skill;
        int Victim;
    } cases[] = {{"Bite", 2}, {"IceSpear", 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Skill);
        Reset();
        // Bite's expected victim, (4, 1), is added third, so the order of joining does not decide:
        // lower columns come first, then lower rows. IceSpear finds all equally weak and takes (0,
        // 5), in the lowest column.
        const std::array<Unit, 4> party{AddHero({.At = Cell{7, 2}}), AddHero({.At = Cell{4, 3}}),
                                        AddHero({.At = Cell{4, 1}}), AddHero({.At = Cell{0, 5}})};
        Cast(AddCaster(row.Skill));
        for (int i = 0; i < std::ssize(party); ++i) EXPECT_EQ(Lost(party[i]) > 0, i == row.Victim) << i;
    }
}

TEST_F(MonsterSkills, CompanionsIgnorePlainAttacks) {
    auto hero = AddHero({.At = Cell{4, 2}});
    Attack(AddCaster("TentacleBash"), hero);
    EXPECT_EQ(Lost(hero), 105);
    EXPECT_FALSE(Has(hero, "Stun"));
}

TEST_F(MonsterSkills, ATaunterIsStruckFirstUnlessRipperHasMarkedAnother) {
    auto marked = AddHero({.At = Cell{0, 0}});
    auto taunter = AddHero({.At = Cell{0, 5}});
    auto ripper = AddCaster("Ripper");
    auto crows = AddCaster("HungryCrows", {5, 3});
    Give(marked, "HuntingMark");
    for (const Unit& foe : {ripper, crows}) {
        Give(foe, "Taunt");
        // Give names no taunter here, so one is filled in by hand before the cast looks for it.
        Arrange([&] { foe->GetBuffSkill<ISkillWithTaunt>()->TauntBy = taunter; });
        Cast(foe);
    }
    EXPECT_EQ(Lost(marked), 210);
    EXPECT_EQ(Lost(taunter), 200);
    // Now the taunter is marked too, so the taunt decides again, and none of the three casts may
    // reach the first hero.
    Give(taunter, "HuntingMark");
    for (int cast = 0; cast < 3; ++cast) Recast(ripper);
    EXPECT_EQ(Lost(marked), 210);
}

TEST_F(MonsterSkills, HuntersHitTheMarkedCritically) {
    auto marked = AddHero({.At = Cell{4, 2}});
    auto other = AddHero({.At = Cell{6, 2}});
    auto hunter = AddCaster("Hunting");
    Cast(hunter);
    for (const auto& hero : {marked, other}) {
        Ready(hunter);
        Attack(hunter, hero);
    }
    // Both heroes are one step from the hunter, and the one in the lower column got the mark.
    // Hunting itself does no damage, so he loses only the critical blow: 105 and half as much
    // again, cut to 157.
    EXPECT_THAT((std::array{Lost(marked), Lost(other)}), ElementsAre(157, 105));
}

TEST_F(MonsterSkills, TalonsStrikeTwiceEachCastAtWhoeverCannotAnswer) {
    auto hero = AddHero({.At = Cell{4, 2}, .Counters = true});
    auto near = AddCaster("TalonStrikeLion");
    auto far = AddCaster("TalonStrikeBird", {9, 2});
    Cast(near);
    EXPECT_EQ(Lost(hero), 140);
    Cast(far);
    Recast(far);
    // The lion stood beside a hero who can counter and struck once. The bird is five steps off,
    // beyond his answer, and strikes twice in each of its two casts: 1 + 2 + 2 blows of 140.
    EXPECT_EQ(Lost(hero), 5 * 140);
}

TEST_F(MonsterSkills, TalonsStrikeNoSecondTimeAtTheFallen) {
    auto hero = AddHero({.At = Cell{4, 2}, .MaxHP = 60});
    auto bird = AddCaster("TalonStrikeBird", {9, 2});
    int blows = 0;
    Watch(&BattlePVE::AfterAfterAttack, [&] { ++blows; });
    Cast(bird);
    EXPECT_FALSE(IsAlive(hero));
    // A blow of 140 is more than his 60 health, so the second one must not be struck at a dead
    // unit.
    EXPECT_EQ(blows, 1);
}

TEST_F(MonsterSkills, CleaveIsCriticalAloneAndSplashesInCompany) {
    auto hero = AddHero({.At = Cell{2, 2}});
    auto foe = AddCaster("Cleave");
    Cast(foe);
    EXPECT_EQ(Lost(hero), 180);
    auto behind = AddHero({.At = Cell{1, 2}});
    Recast(foe);
    // The first cast met him alone, 120 and half as much again; with a second hero there, each
    // takes the plain 120.
    EXPECT_THAT((std::array{Lost(hero), Lost(behind)}), ElementsAre(180 + 120, 120));
}

TEST_F(MonsterSkills, CleaveSplashesPlainAttacksOnEnemiesOnly) {
    auto hero = AddHero({.At = Cell{4, 2}});
    auto behind = AddHero({.At = Cell{3, 2}});
    auto diagonal = AddHero({.At = Cell{3, 1}});
    auto mate = AddEnemy({.At = Cell{4, 1}});
    Attack(AddCaster("Cleave"), hero);
    EXPECT_GT(Lost(hero), 0);
    // The cell straight behind the victim takes the same damage. The diagonal is out of that line,
    // and mate, though beside the victim, is on the attacker's side.
    EXPECT_THAT((std::array{Lost(behind), Lost(diagonal), Lost(mate)}), ElementsAre(Lost(hero), 0, 0));
}

TEST_F(MonsterSkills, PreyIsDraggedToTheNearestCellItCanStandOn) {
    auto far = AddHero({.At = Cell{0, 2}});
    auto foe = AddCaster("Prey");
    for (const Cell cell : {Cell{4, 2}, Cell{6, 2}, Cell{5, 1}, Cell{5, 3}}) SetTile(cell, TileType::LowLand);
    Cast(foe);
    EXPECT_EQ(far->Pos(), (Cell{0, 2}));
    EXPECT_EQ(Lost(far), 0);

    // With all four neighbouring cells low, nobody could be set down, so the first cast neither
    // moved nor hurt him. (4, 2) stays low; from (0, 2) each of the other three is 6 steps away.
    for (const Cell cell : {Cell{6, 2}, Cell{5, 1}, Cell{5, 3}}) SetTile(cell, TileType::Ground);
    Recast(foe);
    EXPECT_EQ(far->Pos(), (Cell{6, 2})) << "all three are as far, and this is the first";
    EXPECT_EQ(Lost(far), 110);

    EXPECT_TRUE(Available(foe));
    // The dragged hero already stands beside the monster; a second neighbour makes the skill
    // unavailable.
    AddHero({.At = Cell{5, 1}});
    EXPECT_FALSE(Available(foe));
}

TEST_F(MonsterSkills, PreyPullsTheFarthestPastOneNeighbour) {
    auto beside = AddHero({.At = Cell{4, 2}});
    auto far = AddHero({.At = Cell{9, 5}});
    auto foe = AddCaster("Prey");
    EXPECT_TRUE(Available(foe));
    Cast(foe);
    // (6, 2) and (5, 3) are both six steps from it; the ring meets (6, 2) first.
    EXPECT_EQ(far->Pos(), (Cell{6, 2}));
    EXPECT_EQ(std::tuple(Lost(far), Lost(beside)), std::tuple(110, 0));
}

TEST_F(MonsterSkills, FireBreathNeedsANeighbourAndSpreadsFromIt) {
    auto behind = AddHero({.At = Cell{3, 2}});
    auto lion = AddCaster("FireBreathLion");
    Cast(lion);
    EXPECT_EQ(Lost(behind), 0);
    auto front = AddHero({.At = Cell{4, 2}});
    Recast(lion);
    for (const auto& hero : {front, behind}) {
        EXPECT_EQ(Lost(hero), 110);
        EXPECT_TRUE(Has(hero, "Burning"));
    }
}

TEST_F(MonsterSkills, FireBreathBurnsNobodyWithoutAMainTarget) {
    auto hero = AddHero({.At = Cell{3, 2}});
    auto lion = AddCaster("FireBreathLion");
    // Calling AttackAll directly passes by the cast and names no main target: the damage lands,
    // but no burning comes with it.
    Arrange([&] { Battle().AttackAll(lion, lion->GetAllEnemyTargets(), lion->GetActiveSkill<NpcActiveSkill>()); });
    EXPECT_GT(Lost(hero), 0);
    EXPECT_FALSE(Has(hero, "Burning"));
}

TEST_F(MonsterSkills, BacklashesWaitForACrowd) {
    for (const auto& [skill, crowd, damage, status] :
         {std::tuple{"BlackFog", 3, 15, "Blind"}, std::tuple{"EarthquakeBoss", 2, 110, "Stun"}}) {
        SCOPED_TRACE(skill);
        Reset();
        auto diagonal = AddHero({.At = Cell{4, 1}});
        auto foe = AddCaster(skill);
        // Needs a cell for each hero of the larger crowd, three. The hero on the diagonal neither
        // counts towards the crowd nor is hit.
        const std::array ring{Cell{4, 2}, Cell{6, 2}, Cell{5, 1}};
        for (int count = 1; count <= crowd; ++count) {
            auto hero = AddHero({.At = ring[count - 1]});
            Recast(foe);
            EXPECT_EQ(Lost(hero), count == crowd ? damage : 0);
            EXPECT_EQ(Has(hero, status), count == crowd);
        }
        EXPECT_EQ(Lost(diagonal), 0);
    }
}

TEST_F(MonsterSkills, WingStrikeStunsWhoeverHasNoRoomToFly) {
    auto cornered = AddHero({.At = Cell{0, 2}});
    auto free = AddHero({.At = Cell{2, 2}});
    // Thrown away from (1, 2), one hero would leave the map at column -1 and is stunned instead;
    // the other has (3, 2) free and lands there.
    Cast(AddCaster("WingStrike", {1, 2}));
    EXPECT_THAT((std::array{Lost(cornered), Lost(free)}), ElementsAre(105, 105));
    EXPECT_TRUE(Has(cornered, "Stun"));
    EXPECT_FALSE(Has(free, "Stun"));
    EXPECT_EQ(free->Pos(), (Cell{3, 2}));
}

TEST_F(MonsterSkills, TheCellsBesideACasterAreThoseItsListsAroundGoOver) {
    // A unit and a boss of two by two, each in the open and at the map's corner, with heroes about them and, beside the
    // unit, a boss's body with its parts.
    for (const bool big : {false, true}) {
        // A boss covers its cell, the next column and the row before, so (0, 1) puts it into the
        // corner.
        for (const Cell at : {Cell{5, 2}, big ? Cell{0, 1} : Cell{0, 0}}) {
            SCOPED_TRACE(testing::Message() << (big ? "boss at " : "unit at ") << at.X << ", " << at.Y);
            Reset();
            const Unit caster = big ? Unit(AddBoss({.At = at})) : AddEnemy({.At = at});
            AddHero({.At = Cell{at.X + (big ? 2 : 1), at.Y}});
            if (big) {
                AddHero({.At = Cell{at.X + 1, at.Y + 1}});
            } else {
                // Two rows on, because the boss also covers the row before its own cell and so
                // touches the unit.
                AddBoss({.At = Cell{at.X, at.Y + 2}});
            }

            std::vector<Cell> listed;
            for (const TargetInfo& target : caster->GetAroundTarget(1)) listed.push_back({target.TarX, target.TarY});
            std::ranges::copy(caster->GetAroundVacancy(1), std::back_inserter(listed));
            std::vector<Cell> visited;
            ForCellsBeside(caster, [&](int x, int y) { visited.push_back({x, y}); });
            const auto order = [](Cell cell) { return std::pair(cell.X, cell.Y); };
            // The order of visiting is not part of the promise, so both are sorted; repeats stay
            // in the vectors, and a cell visited twice would fail.
            std::ranges::sort(listed, {}, order);
            std::ranges::sort(visited, {}, order);
            EXPECT_EQ(visited, listed);
            EXPECT_EQ(CountBeside(caster, [](const Warrior*) { return true; }), std::ssize(caster->GetAroundTarget(1)));
        }
    }
}

TEST_F(MonsterSkills, ExplosionsFallInEvenRoundsAndFeedOnFire) {
    auto centre = AddHero({.At = Cell{0, 0}});
    auto diagonal = AddHero({.At = Cell{1, 1}});
    auto clear = AddHero({.At = Cell{2, 0}});
    auto foe = AddCaster("Explosion");
    Cast(foe);
    EndTurn();
    Give(diagonal, "Burning");
    Cast(foe);
    // The first cast, in round 1, does nothing. In round 2 the blast covers the cells around (0,
    // 0), the diagonal included but not (2, 0), and burning raises 12 by half to 18.
    EXPECT_THAT((std::array{Lost(centre), Lost(diagonal), Lost(clear)}), ElementsAre(12, 18, 0));
}

TEST_F(MonsterSkills, ExplosionsWaitForEvenRoundsAndIceNovasForEveryThird) {
    AddHero({.At = Cell{0, 0}});
    auto explosion = AddCaster("Explosion");
    auto iceNova = AddCaster("IceNova", {5, 4});
    Begin();
    for (int round = 1; round <= 9; ++round) {
        Battle().RoundNum = round;
        EXPECT_EQ(std::pair(Available(explosion), Available(iceNova)), std::pair(round % 2 == 0, round % 3 == 0))
            << round;
    }
}

TEST_F(MonsterSkills, WoundThresholdsAreEachSpentOnce) {
    for (const auto& [skill, damage, status] :
         {std::tuple{"BloodPlague", 66, "Bleeding"}, std::tuple{"DeadHowling", 20, "Exhaust"}}) {
        SCOPED_TRACE(skill);
        Reset();
        auto hero = AddHero({.At = Cell{4, 2}});
        auto foe = AddCaster(skill);
        // There are two thresholds, strictly below 660 and strictly below 330. At 330 the first is
        // already spent and the second not yet reached; at 1 both are spent, so the total stays at
        // two casts' damage.
        for (const auto& [health, casts] : {std::pair{660, 0}, {659, 1}, {330, 1}, {329, 2}, {1, 2}}) {
            foe->HP = health;
            Recast(foe);
            EXPECT_EQ(Lost(hero), casts * damage) << health;
            EXPECT_EQ(Has(hero, status), casts > 0);
        }
    }
}

TEST_F(MonsterSkills, BloodNovaCallsAMaidUnlessItHitsTwo) {
    auto hero = AddHero({.At = Cell{4, 2}});
    auto foe = AddEnemy({.At = Cell{5, 2}, .POW = 100, .Skills = {"SummonMaids", "BloodNova"}});
    Cast(foe);
    EXPECT_EQ(Lost(hero), 150);
    EXPECT_EQ(Count("GhostMaid"), 1);
    // Asked for after the maid has come, so the cell is one she does not occupy. Two heroes are
    // now hit, and no second maid appears.
    AddHero({.At = foe->GetAroundVacancy(1).front()});
    Recast(foe);
    EXPECT_EQ(Count("GhostMaid"), 1);
}

TEST_F(MonsterSkills, ASummonIsSpentEvenWithoutRoom) {
    AddHero({.At = Cell{8, 0}});
    auto cacti = AddCaster("SummonKillactus", {9, 0});
    AddHero({.At = Cell{1, 0}});
    AddHero({.At = Cell{0, 1}});
    // Heroes hold both cells beside this corner, so no hog can appear, yet the summon counts as
    // spent; the other caster still has (9, 1).
    auto hogs = AddCaster("SummonThornedHog", {0, 0});
    cacti->HP = 300;
    EXPECT_FALSE(Available(cacti));
    cacti->HP = 299;
    hogs->HP = 600;
    Cast(cacti);
    Cast(hogs);
    EXPECT_THAT((std::array{Count("Killactus"), Count("ThornedHog")}), ElementsAre(1, 0));
    EXPECT_FALSE(Available(cacti) || Available(hogs));
}

TEST_F(MonsterSkills, FeastEatsOneHogWithoutKillingIt) {
    AddHero();
    auto foe = AddCaster("Feast");
    foe->HP = 100;
    Cast(foe);
    EXPECT_EQ(foe->HP, 100);
    for (int hog = 0; hog < 2; ++hog) AddEnemy({.ID = "ThornedHog"});
    Watch(&BattlePVE::AfterWarriorDead, [] { ADD_FAILURE() << "the hog died"; });
    Recast(foe);
    // 100 and 250 from the one hog eaten, which leaves the map without the event of a death.
    EXPECT_EQ(foe->HP, 350);
    EXPECT_EQ(Count("ThornedHog"), 1);
}

TEST_F(MonsterSkills, ChannelsStrikeAfterTheirTurnsAndOutlastOneInterruption) {
    struct Case {
        std::string Skill;
        int Turns, Damage;
        const char* Status;
    };
    const Case cases[] = {{"IceNova", 2, 20, "Freeze"},
                          {"LavaBurst", 1, 116, "Burning"},
                          {"SandStrom", 2, 220, ""},
                          {"Catastrophe", 2, 330, ""}};
    for (const Case& c : cases) {
        for (const int interruptions : {1, 2}) {
            SCOPED_TRACE(c.Skill + std::to_string(interruptions));
            Reset();
            Data().Skills.Set(c.Skill + "Buff", {});
            auto hero = AddHero({.At = Cell{0, 5}});
            auto mate = AddEnemy({.At = Cell{9, 5}});
            auto boss = AddBoss({.HP = 400, .POW = 10, .Skills = {c.Skill}});
            // Two turns on it is round 3, in which IceNova may be cast.
            EndTurn(2);
            Cast(boss);
            // One stun is outlasted, and the strike still comes when the turns are up; two end the
            // channel without a blow.
            for (int i = 0; i < interruptions; ++i) Give(boss, "Stun");
            Ready(boss);
            EndTurn(c.Turns - 1);
            EXPECT_EQ(Lost(hero), 0);
            EndTurn();

            const bool struck = interruptions == 1;
            EXPECT_FALSE(boss->IsChanneling());
            EXPECT_EQ(Lost(hero), struck ? c.Damage : 0);
            EXPECT_EQ(Lost(mate), struck && c.Skill == "SandStrom" ? c.Damage : 0);
            EXPECT_EQ(boss->HP, 400);
            EXPECT_EQ(Has(hero, c.Status), struck && *c.Status);
        }
    }
}

TEST_F(MonsterSkills, SandStormSparesOnlyBossesEvenItsOwnCaster) {
    Data().Skills.Set("SandStromBuff", {});
    auto hero = AddHero({.At = Cell{0, 5}});
    auto boss = AddBoss({.HP = 400});
    auto caster = AddCaster("SandStrom", {9, 5});
    EndTurn(2);
    Cast(caster);
    EndTurn(2);
    EXPECT_FALSE(caster->IsChanneling());
    EXPECT_GT(Lost(hero), 0);
    // An ordinary caster takes as much from its own storm as the hero does, while a boss that had
    // no part in the cast is spared.
    EXPECT_EQ(Lost(caster), Lost(hero));
    EXPECT_EQ(boss->HP, 400);
}

} // namespace
} // namespace Quorin

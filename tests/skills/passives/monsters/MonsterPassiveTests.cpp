/*
 * Checks passive skills in small battles whose outcome can be worked out by hand. A test places
 * units that carry the passives, drives the battle with `Attack`, `Cast`, `Move` or `EndTurn`, and
 * compares lost health, shields and statuses with exact numbers. Unless a test sets other values,
 * a blow takes 100 from a unit of 1000 health, and a defence of 100 halves what it applies to.
 * Percentages that matter are fixed with `Tune` before the units are added. Tests that run through
 * a table call `Reset` for each row, so no unit or status is carried over.
 */
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using MonsterPassives = BattleTest;
using IDs = std::vector<std::string>;

// Blows

TEST_F(MonsterPassives, StatusGoesToTheMainTargetAloneAndAlsoWithACounterAttack) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fang", "Poisoning"},
        {"Firing", "Burning"},
        {"Fog", "Blind"},
        {"Frost", "Freeze"},
        {"Claw", "Bleeding"},
        {"Lacerate", "Bleeding"},
        {"Corrosion", "RESDec"},
        {"Thump", "Stun"},
        {"Curse", "Exhaust"},
        {"PassiveARMDown", "ARMDec"},
        {"PassiveInjury", "Untreatable"},
    };
    for (const auto& [passive, status] : cases) {
        SCOPED_TRACE(passive);
        Reset();
        auto hero = AddHero();
        auto splashed = AddHero();
        // The hero strikes and the foe counters, so the status arrives with the counter-attack.
        // Quake makes that same blow splash onto the second hero.
        auto foe = AddEnemy({.Skills = {passive, "Quake"}, .Counters = true});
        Attack(hero, foe);
        EXPECT_TRUE(Has(hero, status));
        // Shows that the splash really landed; without it, the missing status below would prove
        // nothing.
        EXPECT_GT(Lost(splashed), 0);
        EXPECT_FALSE(Has(splashed, status));
        EXPECT_FALSE(Has(foe, status));
    }
}

TEST_F(MonsterPassives, StatusOnHitMeetsTheTargetsOwnRules) {
    auto stunner = AddHero({.Skills = {"Thump"}});
    auto froster = AddHero({.Skills = {"Frost"}});
    auto boss = AddBoss();
    auto burning = AddEnemy({.At = Cell{1, 2}});
    Give(burning, "Burning");

    Attack(stunner, boss);
    EXPECT_FALSE(Has(boss, "Stun")) << "bosses are immune to stuns";
    EXPECT_TRUE(Has(boss, "ImmuneStun"));
    Attack(froster, burning);
    EXPECT_TRUE(Has(burning, "Freeze"));
    EXPECT_FALSE(Has(burning, "Burning")) << "the frost puts the fire out";
}

TEST_F(MonsterPassives, CriticalHitsFollowTheirConditions) {
    struct Case {
        const char* Passive;
        int OwnHP, TargetHP;
        const char *OwnStatus, *TargetStatus;
        int Damage;
    };
    // POWInc fills the places where a status should not matter. Rows come in opposed pairs where
    // possible, so that reading the wrong side would fail: Kill turns critical (150) against a
    // target at 300 of 1000, but stays at 100 when the owner has 300 and the target 310. LastStand
    // is tried the other way round.
    const Case cases[] = {
        {"Liberation", 1000, 1000, "POWInc", "POWInc", 150}, {"BornToDie", 1000, 1000, "Root", "POWInc", 150},
        {"BornToDie", 1000, 1000, "POWInc", "Root", 100},    {"MaidenAttack", 1000, 1000, "POWInc", "Root", 150},
        {"MaidenAttack", 1000, 1000, "Root", "POWInc", 100}, {"Overwhelming", 1000, 1000, "POWInc", "Root", 150},
        {"Overwhelming", 1000, 1000, "Root", "POWInc", 100}, {"Kill", 1000, 300, "POWInc", "POWInc", 150},
        {"Kill", 300, 310, "POWInc", "POWInc", 100},         {"LastStand", 300, 1000, "POWInc", "POWInc", 150},
        {"LastStand", 310, 300, "POWInc", "POWInc", 100},    {"Bully", 1000, 1000, "POWInc", "Stun", 150},
        {"Bully", 1000, 1000, "POWInc", "Root", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Passive);
        Reset();
        auto hero = AddHero({.HP = c.TargetHP, .Counters = true});
        auto foe = AddEnemy({.HP = c.OwnHP, .Skills = {c.Passive}});
        Give(foe, c.OwnStatus);
        Give(hero, c.TargetStatus);
        Attack(foe, hero);
        // Measured from the health the row starts with, since some heroes enter the fight already
        // wounded.
        EXPECT_EQ(c.TargetHP - hero->HP, c.Damage);
    }
}

TEST_F(MonsterPassives, SplashSparesAlliesAndDiagonalsAndIsSoftenedByEscape) {
    Tune("Quake", {{"SpurtPercent", 50}});
    Tune("MetallicSkin", {{"AoeLess", 30}});
    auto target = AddHero({.At = Cell{2, 2}, .Skills = {"MetallicSkin"}});
    auto beside = AddHero({.At = Cell{1, 2}});
    auto plated = AddHero({.At = Cell{2, 3}, .Skills = {"MetallicSkin"}});
    auto diagonal = AddHero({.At = Cell{1, 1}});
    auto mate = AddEnemy({.At = Cell{2, 1}, .POW = 100, .Skills = {"FireRain"}});
    auto foe = AddEnemy({.At = Cell{3, 2}, .Skills = {"Quake"}});

    Attack(foe, target);
    // The main target takes the full 100 in spite of its MetallicSkin. The splash is 50 percent:
    // 50 beside it, 50 less 30 percent = 35 for the plated neighbour, and nothing for the diagonal
    // hero or the attacker's own mate.
    EXPECT_THAT((std::array{Lost(target), Lost(beside), Lost(plated), Lost(diagonal), Lost(mate)}),
                testing::ElementsAre(100, 50, 35, 0, 0));
    Cast(mate);
    // FireRain is an area skill, so here MetallicSkin does soften the hit on the same unit: 100
    // less 30 percent is 70.
    EXPECT_EQ(Lost(target), 100 + 70);
}

TEST_F(MonsterPassives, SplashGoesLeftRightThenAlongTheColumn) {
    Tune("Quake", {{"SpurtPercent", 50}});
    // The neighbours are added in another order than the one expected, so the order of the splash
    // cannot come from the order in which the units were placed.
    auto below = AddAlly({.At = Cell{4, 1}});
    auto above = AddAlly({.At = Cell{4, 3}});
    auto right = AddAlly({.At = Cell{5, 2}});
    auto left = AddAlly({.At = Cell{3, 2}});
    auto target = AddHero({.At = Cell{4, 2}});
    // The cell next to the target is taken by `right`, so the foe strikes from two cells away.
    auto foe = AddEnemy({.At = Cell{6, 2}, .Range = Distances{2}, .Skills = {"Quake"}});
    std::vector<Warrior*> splashed;
    Watch(&BattlePVE::BeforeAttack, [&](AttackerWrap&, TargetWrap*, TargetList& additional) {
        for (const TargetWrap& hit : additional) splashed.push_back(hit.Target);
    });
    Attack(foe, target);
    EXPECT_THAT(splashed, testing::ElementsAre(left.Get(), right.Get(), above.Get(), below.Get()));
    EXPECT_THAT((std::array{Lost(target), Lost(left), Lost(right), Lost(above), Lost(below)}),
                testing::ElementsAre(100, 50, 50, 50, 50));
}

TEST_F(MonsterPassives, SplashMeetsABigTargetAgainOnEachNeighbouringCell) {
    Tune("Quake", {{"SpurtPercent", 30}});
    auto hero = AddHero({.Skills = {"Quake"}});
    auto boss = AddBoss();
    Attack(hero, boss);
    // The boss covers several cells, and two neighbours of the struck cell belong to it as well:
    // 100 for the blow and 30 for each of those two.
    EXPECT_EQ(Lost(boss), 100 + 60);
}

TEST_F(MonsterPassives, ExecutionKillsOnlyTheMainTarget) {
    auto first = AddHero();
    auto second = AddHero();
    AddHero();
    auto assassin = AddEnemy({.Skills = {"SuddenDie", "Quake"}});
    auto giant = AddEnemy({.Skills = {"BreakIce"}});

    Attack(assassin, first);
    EXPECT_TRUE(first->IsDead());
    Attack(giant, second);
    // One check for two things: the execution next to this hero did not spread to it with the
    // splash, and the giant's blow does not kill a target that is not frozen.
    EXPECT_FALSE(second->IsDead());
    Give(second, "Freeze");
    // The giant has already struck this turn and has to be made ready before it can strike again.
    Ready(giant);
    Attack(giant, second);
    EXPECT_TRUE(second->IsDead());
}

TEST_F(MonsterPassives, ShieldsAndArmourCanBeBypassed) {
    auto shielded = AddHero();
    auto armoured = AddHero({.ARM = 100});
    auto jelly = AddEnemy({.Skills = {"EleShock", "ReflectionRock"}});
    auto archer = AddEnemy({.Skills = {"EagleEye"}});
    Begin();
    shielded->ES = shielded->MaxES = 50;

    Attack(jelly, shielded);
    Attack(archer, armoured);
    EXPECT_EQ(Lost(armoured), 100);
    Attack(shielded, jelly);
    EXPECT_EQ(Lost(shielded), 100);
    // The jelly's blow took 100 health and left the shield at 50. The 20 it reflects later go into
    // the shield as usual, so the health lost stays at 100 and 30 of the shield remain.
    EXPECT_EQ(shielded->ES, 30) << "a reflection is no attack";
}

TEST_F(MonsterPassives, CounterAttacksCanBeDodgedOrExtended) {
    auto hero = AddHero({.Range = Distances{1, 3}, .Counters = true});
    auto bat = AddEnemy({.Skills = {"SneakAttack"}});
    auto worm = AddEnemy({.At = Cell{1, 1}, .Skills = {"Kaltz"}});
    auto sentry = AddEnemy({.At = Cell{5, 1}, .Skills = {"BackNoRangeT"}, .Counters = true});

    Attack(bat, hero);
    Attack(worm, hero);
    EXPECT_EQ(Lost(bat) + Lost(worm), 0);
    Attack(sentry, hero);
    Attack(hero, sentry);
    // The bat and the worm take 100 each. The sentry's own attack from three cells away does
    // nothing, but when the hero strikes it from there, its counter lands for 50.
    EXPECT_EQ(Lost(hero), 200 + 50) << "only the counter-attack has the reach";

    EXPECT_EQ(worm->StandableTiles, TileType::All);
    // The passive also widens where its owner may stand, and taking it away has to undo that.
    Arrange([&] { Battle().RemoveBuffByID(worm, "Kaltz"); });
    EXPECT_EQ(worm->StandableTiles, TileType::Ground);
}

TEST_F(MonsterPassives, DamageDealtBecomesShield) {
    Tune("Nirvana", {{"RecoverPercent", 30}});
    Tune("Mars", {{"RecoverPercent", 100}});
    auto hero = AddHero({.At = Cell{2, 2}});
    // An odd ATK shows the rounding: of a blow of 9 the fighter gains 4, half of it truncated.
    auto fighter = AddEnemy({.At = Cell{3, 2}, .MaxES = 200, .ATK = 9, .Skills = {"Mars"}});
    auto lizard = AddEnemy({.At = Cell{1, 2}, .MaxES = 200, .Skills = {"Nirvana"}});

    Attack(fighter, hero);
    Attack(lizard, hero);
    EXPECT_EQ(fighter->ES, 4);
    // The lizard gains nothing from a target that is not burning; the same blow gives it 60 once
    // the hero burns.
    EXPECT_EQ(lizard->ES, 0);
    Give(hero, "Burning");
    Ready(lizard);
    Attack(lizard, hero);
    EXPECT_EQ(lizard->ES, 60);
}

// Wounds and death

TEST_F(MonsterPassives, BlowsProvokeButDamageOverTimeDoesNot) {
    const std::pair<const char*, IDs> cases[] = {{"Induration", {"ARMInc"}},
                                                 {"ResistanceBody", {"ARMInc", "RESInc"}},
                                                 {"RecoverBody", {"Regeneration"}},
                                                 {"Mad", {"ATKInc"}}};
    for (const auto& [passive, statuses] : cases) {
        SCOPED_TRACE(passive);
        Reset();
        auto hero = AddHero();
        auto foe = AddEnemy({.Skills = {passive}});
        Give(foe, "Poisoning");
        // The poison does its damage during this turn and must not set off the passive. The single
        // layer found after the blow confirms that the tick left none behind.
        EndTurn();
        EXPECT_FALSE(Has(foe, statuses[0]));
        Attack(hero, foe);
        for (const std::string& status : statuses) EXPECT_EQ(Layers(foe, status), 1);
    }
}

TEST_F(MonsterPassives, DirectDamageProvokesButADeathBlowDoesNot) {
    auto hero = AddHero({.At = Cell{0, 5}, .Skills = {"Induration"}});
    auto doomed = AddHero({.At = Cell{0, 4}, .HP = 10, .Skills = {"Mad"}});
    // FuryEarth strikes at the end of the turn and reaches both heroes across the board. It is no
    // attack, yet it provokes the survivor; the one with 10 HP dies of it and gains nothing.
    AddEnemy({.Skills = {"FuryEarth"}});
    EndTurn();
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_EQ(Layers(hero, "ARMInc"), 1);
    EXPECT_TRUE(doomed->IsDead());
    EXPECT_FALSE(Has(doomed, "ATKInc"));
}

TEST_F(MonsterPassives, OnlyAdjacentEnemiesAreRootedStunnedOrCaughtInTheBurst) {
    auto near = AddHero();
    auto diagonal = AddHero();
    // 150 health makes the first blow a wound and the second the death, so the Root given for a
    // wound and the Stun given at death can be told apart.
    auto foe = AddEnemy({.HP = 150, .ATK = 70, .POW = 20, .Skills = {"Hang", "Storm", "DieChaos", "FuryStorm"}});
    auto mate = AddEnemy();

    Attack(near, foe);
    EXPECT_TRUE(Has(near, "Root"));
    EXPECT_FALSE(Has(near, "Stun"));
    Ready(near);
    Attack(near, foe);
    EXPECT_TRUE(Has(near, "Stun"));
    // The adjacent hero takes both the 70 of the foe's ATK and the 20 of its POW, the diagonal one
    // just the 20, and the foe's mate nothing.
    EXPECT_EQ(Lost(near), 70 + 20);
    EXPECT_EQ(Lost(diagonal), 20);
    EXPECT_EQ(Lost(mate), 0);
    // A braced list needs elements of one type, hence the explicit `Unit` around the hero.
    for (const Unit& unit : {Unit(diagonal), mate}) EXPECT_FALSE(Has(unit, "Root") || Has(unit, "Stun"));
}

TEST_F(MonsterPassives, ReflectionMeetsTheAttackersDefenceAndNeverBounces) {
    Tune("ReflectPhysic", {{"ReflectPercent", 30}});
    for (const auto& [passive, back] :
         {std::pair{"ReflectPhysic", 15}, {"ReflectionRock", 10}, {"ReflectionTurtle", 20}}) {
        SCOPED_TRACE(passive);
        Reset();
        // Both sides carry the passive, so damage that bounced would come back to the foe and
        // raise its loss above 100.
        auto hero = AddHero({.ARM = 100, .Skills = {passive}});
        auto foe = AddEnemy({.Skills = {passive}});
        Attack(hero, foe);
        // The reflected share meets the hero's ARM: ReflectPhysic sends back 30 of 100, and ARM
        // 100 halves that to 15.
        EXPECT_EQ(Lost(hero), back);
        EXPECT_EQ(Lost(foe), 100);
    }
}

TEST_F(MonsterPassives, ReflectionTruncatesItsShareAndIgnoresWhatCostsNothing) {
    Tune("ReflectPhysic", {{"ReflectPercent", 30}});
    struct Case {
        const char* Passive;
        int Blow;
        const char* Guard;
        int Back, Calls;
    };
    // Fractions are dropped: 20 percent of 7 is 1.4 and gives 1, 30 percent of 15 is 4.5 and gives
    // 4. A share of 0.8 costs nothing but is still announced once, whereas a blow that
    // Invincibility stops is not announced at all.
    const Case cases[] = {
        {"ReflectionRock", 7, "", 1, 1},
        {"ReflectionRock", 4, "", 0, 1},
        {"ReflectPhysic", 15, "", 4, 1},
        {"ReflectPhysic", 15, "Invincibility", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Passive << " " << c.Blow << " " << c.Guard);
        Reset();
        auto hero = AddHero({.ATK = c.Blow});
        auto foe = AddEnemy({.Skills = {c.Passive}});
        if (*c.Guard) Give(foe, c.Guard);
        int calls = 0;
        Watch(&BattlePVE::OnWarriorReflectDamage, [&](Warrior*, Warrior*, int, int) { ++calls; });
        Attack(hero, foe);
        EXPECT_EQ(Lost(hero), c.Back);
        EXPECT_EQ(calls, c.Calls);
    }

    Reset();
    auto hero = AddHero();
    auto foe = AddEnemy({.Skills = {"ReflectPhysic"}});
    Give(foe, "Burning");
    EndTurn();
    EXPECT_GT(Lost(foe), 0);
    EXPECT_EQ(Lost(hero), 0) << "a burning tick has nobody to answer";
}

TEST_F(MonsterPassives, RuinTurnsEveryDamageIntoTen) {
    auto strong = AddHero();
    auto weak = AddHero({.At = Cell{4, 1}, .ATK = 3});
    auto foe = AddEnemy({.Skills = {"Ruin"}});
    Attack(strong, foe);
    Attack(weak, foe);
    Give(foe, "Burning");
    EndTurn();
    // A blow of 100, a blow of 3 and the tick of the burning count 10 each, so Ruin raises small
    // damage as well as cutting large.
    EXPECT_EQ(Lost(foe), 30);
}

TEST_F(MonsterPassives, DevourFeedsOnAdjacentDeathsOfEitherSide) {
    Tune("Devour", {{"RecoveyPercent", 20}});
    auto hero = AddHero({.Range = Distances{1, 2, 3}});
    auto mimic = AddEnemy({.HP = 10, .MaxHP = 150, .Skills = {"Devour"}});
    auto beside = AddEnemy({.HP = 1});
    auto diagonal = AddEnemy({.At = Cell{4, 2}, .HP = 1});

    Attack(hero, diagonal);
    // A death on the diagonal feeds nothing, so the mimic is still at 10.
    EXPECT_EQ(mimic->HP, 10);
    Ready(hero);
    Attack(hero, beside);
    // The gain is 20 percent of the mimic's own MaxHP of 150, which is 30, although the victim had
    // just 1 HP left.
    EXPECT_EQ(mimic->HP, 40);
}

TEST_F(MonsterPassives, ImmortalCallPutsOffDeathOnceAndPreviewsSpendNothing) {
    auto hero = AddHero();
    auto foe = AddEnemy({.HP = 100, .Skills = {"ImmortalCall"}});
    AddEnemy();
    EXPECT_EQ(Battle().SimulateAddHP(foe, -99), -99);
    // A loss of 99 leaves 1 HP and is forecast as it is. A loss of 100 would kill, so the forecast
    // is 0, and asking must not use up the passive, which the real blow below still needs.
    EXPECT_EQ(Battle().SimulateAddHP(foe, -100), 0);
    EXPECT_FALSE(Has(foe, "ImmortalCalling"));

    Attack(hero, foe);
    EXPECT_EQ(foe->HP, 1);
    // The delay is read from the status itself, so the test holds for any number of rounds it is
    // set to.
    EndTurn(Rounds(foe, "ImmortalCalling"));
    EXPECT_TRUE(foe->IsDead());
}

TEST_F(MonsterPassives, ImmunitiesHoldInPreviewsToo) {
    auto hero = AddHero();
    auto bull = AddEnemy({.Skills = {"Unstoppable"}});
    auto hull = AddEnemy({.Skills = {"AngerNoDebuff"}});
    for (const char* status : {"Taunt", "Stun", "Freeze", "Sleep", "Root", "Blind", "ATKInc"}) {
        SCOPED_TRACE(status);
        const bool helpful = status == std::string("ATKInc");
        EXPECT_EQ(hull->ImmuneBuff(status), !helpful);
        // The two passives differ in Blind alone: AngerNoDebuff keeps it off, Unstoppable does
        // not. ATKInc, the one helpful status, reaches both.
        EXPECT_EQ(bull->ImmuneBuff(status), !helpful && status != std::string("Blind"));
        for (const Unit& unit : {bull, hull}) {
            Give(unit, status);
            // The forecast and the outcome are tied together: a unit has the status after `Give`
            // exactly when `ImmuneBuff` denied being immune.
            EXPECT_NE(Has(unit, status), unit->ImmuneBuff(status));
        }
    }
    Arrange([&] { Battle().Knockback(bull, hero, nullptr); });
    EXPECT_EQ(bull->Pos(), (Cell{3, 1}));
}

// Turns

TEST_F(MonsterPassives, FieldDamageReachesEveryEnemyOncePerRound) {
    for (const auto& [passive, damage] : {std::pair{"FuryEarth", 20}, {"EarthquakeDeath", 15}, {"Overflow", 30}}) {
        SCOPED_TRACE(passive);
        Reset();
        auto hero = AddHero({.At = Cell{0, 5}, .ARM = 100, .RES = 100});
        AddEnemy({.ATK = 40, .POW = 30, .Skills = {passive}});
        auto mate = AddEnemy();
        EndTurn();
        // FuryEarth's 20 is half of ATK 40 and EarthquakeDeath's 15 half of POW 30, as the hero
        // has 100 in both defences; Overflow's 30 equals the whole POW. The hero stands far off,
        // so distance plays no part.
        EXPECT_EQ(Lost(hero), damage);
        EXPECT_EQ(Lost(mate), 0);
    }
}

TEST_F(MonsterPassives, EachTurnBringsItsStatusesToTheRightUnits) {
    struct Case {
        const char* Passive;
        IDs Own, Mates, Enemies;
    };
    const Case cases[] = {
        {"Barrier", {"RESInc", "ARMInc"}, {}, {}}, {"Reform", {"ATKInc", "POWInc"}, {}, {}},
        {"ZealotryBuff", {"POWInc"}, {}, {}},      {"WinCheer", {"ATKInc", "POWInc"}, {"ATKInc", "POWInc"}, {}},
        {"SpellCurse", {}, {}, {"Exhaust"}},       {"AncientCurse", {}, {}, {"ATKDec", "POWDec"}},
    };
    const auto statuses = [](const Warrior* unit) {
        IDs ids;
        for (const Buff* buff : unit->Buffs()) {
            // Keeps the statuses that skills give and leaves out other buffs, such as the passive
            // under test. The lists are compared in order, so a row must name its statuses in the
            // order in which they are given.
            if (Is<ISkillBuffOrDebuff>(buff)) ids.push_back(buff->ID);
        }
        return ids;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Passive);
        Reset();
        auto hero = AddHero();
        auto foe = AddEnemy({.Skills = {c.Passive}});
        auto mate = AddEnemy();
        EndTurn();
        EXPECT_EQ(statuses(foe), c.Own);
        EXPECT_EQ(statuses(mate), c.Mates);
        EXPECT_EQ(statuses(hero), c.Enemies);
    }
}

TEST_F(MonsterPassives, BarrierOutweighsAWeaknessAndGrowsToItsCap) {
    AddHero();
    auto foe = AddEnemy({.Skills = {"Barrier"}});
    Give(foe, "RESDec");
    EndTurn();
    // The first turn both removes the weakness and adds a layer; the two do not cancel each other
    // out.
    EXPECT_FALSE(Has(foe, "RESDec"));
    EXPECT_EQ(Layers(foe, "RESInc"), 1);
    EndTurn(6);
    // Seven turns in all would make seven layers, but they stop at five.
    EXPECT_EQ(Layers(foe, "RESInc"), 5);
    EXPECT_EQ(Layers(foe, "ARMInc"), 5);
}

TEST_F(MonsterPassives, HealthAndShieldsComeBack) {
    Tune("Overload", {{"DesPercent", 30}});
    AddHero();
    auto troll = AddEnemy({.HP = 1, .Skills = {"Reborn"}});
    auto priest = AddEnemy({.HP = 500, .POW = 25, .Skills = {"Pray"}});
    auto armour = AddEnemy({.HP = 500, .MaxES = 80, .Skills = {"EndSHD"}});
    auto leaking = AddEnemy({.MaxES = 100, .Skills = {"Overload"}});
    auto durable = AddEnemy({.At = Cell{5, 0}, .MaxES = 100, .Skills = {"Overload", "DurableSHD"}});
    auto shell = AddEnemy({.At = Cell{5, 1}, .ES = 45, .Skills = {"MagicShell"}});
    EndTurn(2);
    // The troll is healed from 1 to full at once, while the priest gains its POW of 25 in both
    // turns: 500 + 2 * 25 = 550.
    EXPECT_THAT((std::array{troll->HP, priest->HP, armour->HP}), testing::ElementsAre(1000, 550, 550));
    // `leaking` and `durable` share Overload and the same MaxES, so the 60 against 30 comes from
    // DurableSHD. The shell keeps its 45 unchanged over both turns.
    EXPECT_THAT((std::array{armour->ES, leaking->ES, durable->ES, shell->ES}), testing::ElementsAre(80, 30, 60, 45));
}

TEST_F(MonsterPassives, CleansingComesInTimeToAct) {
    for (const char* passive : {"NewBorn", "FireBath"}) {
        Reset();
        auto hero = AddHero();
        auto foe = AddEnemy({.Skills = {passive}, .AI = "NormalNpcMonster"});
        for (const char* status : {"Stun", "Bleeding", "ATKDec", "POWInc", "Regeneration", "ImmuneStun"}) {
            Give(foe, status);
        }
        EndTurn();
        // The foe acts by its own AI in the turn in which it is cleansed. A full 100 means that
        // both the Stun and the ATKDec were gone before it struck.
        EXPECT_EQ(Lost(hero), 100);
        // No health lost: the Bleeding was removed before it could do its damage.
        EXPECT_EQ(Lost(foe), 0);
        EXPECT_FALSE(Has(foe, "ATKDec"));
        for (const char* kept : {"POWInc", "Regeneration", "ImmuneStun"}) EXPECT_TRUE(Has(foe, kept)) << kept;
    }
}

TEST_F(MonsterPassives, CultistsComeInEvenRoundsWhereTheyCanStand) {
    AddHero({.At = Cell{0, 5}});
    AddEnemy({.At = Cell{9, 0}, .Skills = {"Summon"}});
    // Low land on one neighbouring cell forces the newcomer onto another, (9, 1).
    SetTile({8, 0}, TileType::LowLand);
    std::vector<std::pair<int, Cell>> arrivals;
    Watch(&BattlePVE::OnAddWarrior, [&](int x, int y, Warrior* unit) {
        EXPECT_EQ(unit->ID, "OrsaCultist");
        EXPECT_EQ(unit->Team, Teams::Enemy);
        arrivals.emplace_back(Battle().RoundNum, Cell{x, y});
    });
    EndTurn(3);
    // Three rounds are played and the list is exact, so nothing may arrive in the first or the
    // third.
    EXPECT_THAT(arrivals, testing::ElementsAre(std::pair{2, Cell{9, 1}}));
}

TEST_F(MonsterPassives, RobotsServeTheFirstOfTheWeakest) {
    Tune("ChargesShield", {{"A", 10}, {"X", 50}, {"Y", 0}});
    auto healthy = AddHero({.MaxES = 99});
    auto hurt = AddHero({.HP = 500, .MaxES = 99});
    AddAlly({.HP = 1, .ATK = 40, .Skills = {"ChargesShield", "BattleRobot"}});
    AddEnemy({.HP = 300});
    auto first = AddEnemy({.At = Cell{8, 0}, .HP = 120});
    auto second = AddEnemy({.At = Cell{9, 0}, .HP = 120});
    EndTurn();
    // The shield is A plus X percent of the robot's ATK, 10 + 20 = 30, and goes to the hero with
    // 500 health. The blow of 40 takes the first of the two foes at 120 down to 80; the equal
    // second and the one with 300 are left alone.
    EXPECT_THAT((std::array{healthy->ES, hurt->ES, first->HP, second->HP}), testing::ElementsAre(0, 30, 80, 120));
}

TEST_F(MonsterPassives, TonicsWaitForTheirOwnersWalkAndCountEveryLayer) {
    Tune("BattleCardPTAddHPBuff", {{"HP", 10}});
    Tune("BattleCardPTAddENBuff", {{"EN", 7}});
    auto hero = AddHero({.HP = 500});
    auto other = AddHero({.At = Cell{6, 4}});
    AddEnemy();
    for (int layer = 0; layer < 3; ++layer) Give(hero, "BattleCardPTAddHPBuff");
    Give(hero, "BattleCardPTAddENBuff");

    Move(other, Spending(other, "ATK"));
    // Another hero's walk must not use up the tonics.
    EXPECT_EQ(hero->HP, 500);
    const Route walk = Spending(hero, "ATK ATK");
    // The forecast already shows the energy before the walk is made, and making it must still
    // bring the full effect.
    EXPECT_EQ(Forecast(hero, walk).EN, 7);
    Move(hero, walk);
    // Three layers of 10 HP each take effect in one walk, and the status is then spent.
    EXPECT_EQ(hero->HP, 530);
    EXPECT_EQ(Battle().Energy, 7);
    EXPECT_FALSE(Has(hero, "BattleCardPTAddHPBuff"));
}

} // namespace
} // namespace Quorin

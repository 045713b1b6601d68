/*
 * Checks how equipment effects change the damage that heroes deal and take. Tests start battles
 * with Duel, which gives the hero's side the listed effects, or pass a table of them to
 * ExpectBlows, then compare the health lost. Blows are mostly a plain 100, so expected numbers
 * read as percentages. Losses add up within one battle, while a new Duel starts afresh.
 */
#include "effects/equipment/GroundEffectTest.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

using EquipmentDamage = GroundEffectTest;

Duellists Both(const UnitSetup& unit) {
    return {unit, unit};
}

Duellists BothWith(const std::vector<std::string>& statuses) {
    return {.OnHero = statuses, .OnFoe = statuses};
}

// A defence of 100 halves what it guards against: 100 * 100 / (100 + 100) = 50.
const UnitSetup Armoured{.ARM = 100};
const UnitSetup Mage{.AttackType = "magic"};
const UnitSetup WardedMage{.RES = 100, .AttackType = "magic"};
/// A chaos blow is the mean of attack and power.
const UnitSetup Fiend{.POW = 100, .AttackType = "chaos"};
// An answer deals half a blow. Being able to answer also rules out effects that need an unanswered
// attack, such as RaidCrit and NoBackLess.
const UnitSetup Fencer{.Counters = true};

/// A magic blow is power and half of attack.
UnitSetup Casting(UnitSetup unit) {
    // The default attack of 100 would add its half and make the blow 150.
    unit.ATK = 0;
    unit.POW = 100;
    return unit;
}

TEST_F(EquipmentDamage, IsScaledConvertedOrWipedOutByType) {
    const Duellists mages = Both(Casting(Mage));
    // ResBreak 75 leaves 25 of the resistance, and 100 * 100 / 125 is 80.
    const Duellists wardedMages = Both(Casting(WardedMage));
    // The first number is the foe's loss to the hero, the second the hero's loss to the foe.
    // Breaking 120 of 100 armour adds nothing beyond the full 100. Conversion comes before
    // defences: 40 percent turned to magic against armour leaves 60 / 2 + 40. Chaos passes both
    // defences.
    ExpectBlows({
        {{"DamageMore", 25}, 125, 100},
        {{"PhysicMore", 25}, 125, 100},
        {{"PhysicMore", 25}, 100, 100, mages},
        {{"MagicMore", 25}, 125, 100, mages},
        {{"MagicAddPhysic", 8}, 58, 50, wardedMages},
        {{"DamagedLess", 25}, 100, 75},
        {{"DamagedMore", 25}, 100, 125},
        {{"ArmorBreak", 120}, 100, 50, Both(Armoured)},
        {{"ArmorBreak", 120}, 50, 50, wardedMages},
        {{"ResBreak", 75}, 80, 50, wardedMages},
        {{"PhysicToMagic", 40}, 30 + 40, 50, Both(Armoured)},
        {{"PhysicToMagic", 40}, 60 + 20, 100, Both({.RES = 100})},
        {{"PhysicToChaos", 40}, 30 + 40, 50, Both({.ARM = 100, .RES = 100})},
        {{"MagicToPhysic", 40}, 60 + 20, 100, Both(Casting({.ARM = 100, .AttackType = "magic"}))},
        {{"MagicToChaos", 40}, 30 + 40, 50, Both(Casting({.ARM = 100, .RES = 100, .AttackType = "magic"}))},
        {{"NotPhysic"}, 0, 100},
        {{"NotMagic"}, 100, 100},
        {{"NotMagic"}, 0, 100, mages},
        {{"NotChaos"}, 0, 100, Both(Fiend)},
        {{"NoChaos"}, 100, 0, Both(Fiend)},
        {{"NoDamage"}, 0, 100},
        {{"FightShd"}, 100, 40, Both({.ES = 60})},
        {{"ShdNoUse"}, 40, 100, Both({.ES = 60})},
    });
}

TEST_F(EquipmentDamage, DependsOnTheStateOfBothSides) {
    // AttackFull adds the halved stat again, rounded down each time: 9 power gives 4 + 4.
    // DamageDecBy4Less finds the lone hero three short of four units, so 3 * 25 comes off.
    // Regeneration does not count for DebuffAddDamage, hence 2 * 25. With ShdDgLess, 75 less the
    // shield of 10 is 65.
    ExpectBlows({
        {{"AttackFull"}, 104 + 4, 104, Both({.POW = 9})},
        {{"AttackFull"}, 50 + 50, 50, Both(Mage)},
        {{"AttackFull"}, 100 + 100, 100, Both(Fiend)},
        {{"CloakSimple", 25}, 125, 100},
        {{"CloakBlend"}, 50, 50, Both(Armoured)},
        {{"DamageDecBy4Less", 25}, 25, 100},
        {{"DamageIncBy4More", 25}, 100, 100},
        {{"DebuffAddDamage", 25}, 150, 100, BothWith({"Root", "Untreatable", "Regeneration"})},
        {{"FreezeMore"}, 100, 0, {.OnFoe = {"Freeze"}}}, // the ice halves it
        {{"FreezeMore"}, 100, 100},
        {{"SummonerMoreDg", 50}, 100, 100},
        {{"ShdDgLess", 25}, 90, 65, Both({.ES = 10})},
        {{"ShdDgLess", 25}, 100, 100},
        {{"LessAOE", 25}, 100, 100},
        {{"NoBackLess", 25}, 100, 75},
        {{"NoBackLess", 25}, 100, 100, Both(Fencer)},
        {{"DamageLock"}, 22, 20, {.Hero = {.ATK = 12, .POW = 20}}},
    });
}

TEST_F(EquipmentDamage, IsCriticalWhenItsConditionHolds) {
    // A critical blow deals 150. Health of 300 out of 1000 still meets RiskCrit, 310 does not.
    // Exhaust makes the blows of both sides critical. CritScale adds to the bonus, 100 + 50 + 25,
    // and does not multiply the 150.
    ExpectBlows({
        {{"BleedCrit"}, 150, 100, BothWith({"MysticSword"})},
        {{"BleedCrit"}, 100, 100, BothWith({"Burning", "Poisoning"})},
        {{"BurningCrit"}, 150, 100, BothWith({"Burning"})},
        {{"PoisonCrit"}, 150, 100, BothWith({"Poisoning"})},
        {{"ControlCrit"}, 150, 0, {.OnFoe = {"Stun"}}},
        {{"ControlCrit"}, 100, 100, BothWith({"Root"})},
        {{"AttackedCrit"}, 100, 150},
        {{"RaidCrit"}, 150, 100},
        {{"RaidCrit"}, 100, 100, Both(Fencer)},
        {{"RiskCrit"}, 150, 100, Both({.HP = 300})},
        {{"RiskCrit"}, 100, 100, Both({.HP = 310})},
        {{"NotCritScale", 25}, 75, 100},
        {{"NotCritScale", 25}, 150, 150, BothWith({"Exhaust"})},
        {{"CritLock"}, 100, 150, BothWith({"Exhaust"})},
        {{"CritScale", 25}, 175, 150, BothWith({"Exhaust"})},
    });
}

TEST_F(EquipmentDamage, MixedTypesPierceDefencesAndLoseTheBonusOfPureOnes) {
    // Defences would halve both the 60 physical and the 40 magic. Exactly 100 means that
    // CloakBlend pierced them and that CloakSimple's 50 percent was not paid.
    Duel({{"CloakBlend"}, {"CloakSimple", 50}, {"PhysicToMagic", 40}}, {.Foe = {.ARM = 100, .RES = 100}});
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100);
}

TEST_F(EquipmentDamage, ConversionsAddUpAndApplyInTheirFixedOrder) {
    // 100 physical: 60 becomes magic, then half of the 40 left becomes chaos.
    const std::pair<std::vector<Brought>, int> cases[]{
        {{{"PhysicToChaos", 50}, {"PhysicToMagic", 30}, {"PhysicToMagic", 30}}, 20 / 2 + 60 / 2 + 20},
        {{{"PhysicToChaos", 40}, {"NotPhysic"}}, 40},
        {{{"PhysicToChaos", 40}, {"NotChaos"}}, 60 / 2},
    };
    // Wiping out a type comes after conversion. NotPhysic removes the 60 left over and spares the
    // 40 chaos; if it came first, nothing would be dealt.
    for (const auto& [effects, dealt] : cases) {
        Duel(effects, {.Foe = {.ARM = 100, .RES = 100}});
        Attack(hero, foe);
        EXPECT_EQ(Lost(foe), dealt) << effects.size();
    }
}

TEST_F(EquipmentDamage, ACriticalHitWithoutBonusDealsNoMore) {
    Duel({{"BleedCrit"}, {"AddUntreatableOnCrit"}}, {.OnFoe = {"Bleeding"}});
    // Without a bonus the damage cannot tell a critical hit from a plain one, so the Untreatable
    // status has to show it.
    Arrange([&] { hero->Crit = 0; });
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100);
    EXPECT_TRUE(Has(foe, "Untreatable"));
}

TEST_F(EquipmentDamage, OnlyLivingHeroesDealMoreButSummonsBreakArmourToo) {
    Duel({{"DamageMore", 50}, {"ArmorBreak", 100}}, {.Foe = Armoured});
    auto summon = AddAlly({.At = Cell{3, 2}});
    Attack(summon, foe);
    // Armour would leave 50 if it were not broken, and DamageMore would make it 150.
    EXPECT_EQ(Lost(foe), 100);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100 + 150);
}

TEST_F(EquipmentDamage, CountsSummonsAmongTheTeam) {
    Duel({{"DamageIncBy4More", 25}, {"DamageDecBy4Less", 25}, {"SummonerMoreDg", 50}, {"ArmorBreak", 100}},
         {.Foe = Armoured});
    auto summon = AddAlly({.ID = "Attacker", .At = Cell{4, 1}, .ATK = 100, .POW = 0});
    // These four, the hero and the first summon make six, two above four, which gives the hero 2 *
    // 25 percent. The summon gains 50 percent as well, but neither gets both bonuses, or a blow
    // would deal 200.
    for (int more = 0; more < 4; ++more) AddAlly();
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 150); // six units
    Attack(summon, foe);
    EXPECT_EQ(Lost(foe), 150 + 150);
}

TEST_F(EquipmentDamage, HeroesThatDealNoDamageLeaveTheirSummonsTheirBlows) {
    Duel({{"NoDamage"}});
    auto summon = AddAlly({.At = Cell{4, 1}});
    Attack(summon, foe);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100);
}

TEST_F(EquipmentDamage, SplashAddsUpAndSparesFriendsAndAreaAttacks) {
    Duel({{"Spurt", 25}, {"Spurt", 50}});
    auto beside = AddEnemy({.At = Cell{3, 2}});
    auto diagonal = AddEnemy({.At = Cell{4, 2}});
    // The area attack goes first, so the 75 found later can only come from the single attack.
    Blast(hero, foe);
    EXPECT_EQ(Lost(beside), 0);
    Attack(hero, foe);
    EXPECT_EQ(Lost(beside), 75);
    EXPECT_EQ(Lost(diagonal), 0);
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(EquipmentDamage, SplashReachesTheFourCellsBesideTheAttackedOne) {
    // Striking from two cells away leaves all four cells beside the foe free for enemies.
    Duel({{"Spurt", 50}}, {.Hero = {.At = Cell{3, 4}, .Range = Distances{2}}, .Foe = {.At = Cell{3, 2}}});
    std::vector<Unit> beside;
    for (const Cell cell : {Cell{2, 2}, Cell{4, 2}, Cell{3, 3}, Cell{3, 1}}) beside.push_back(AddEnemy({.At = cell}));
    auto further = AddEnemy({.At = Cell{4, 3}});
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 100);
    for (const Unit& unit : beside) EXPECT_EQ(Lost(unit), 50);
    EXPECT_EQ(Lost(further), 0);

    // Cells off the map are passed over.
    Duel({{"Spurt", 50}}, {.Hero = {.At = Cell{1, 0}}, .Foe = {.At = Cell{0, 0}}});
    auto above = AddEnemy({.At = Cell{0, 1}});
    Attack(hero, foe);
    EXPECT_EQ(std::pair(Lost(foe), Lost(above)), std::pair(100, 50));
}

TEST_F(EquipmentDamage, SplashFromAnEnemyOnHeroesIsSoftened) {
    for (const auto& [effects, lost] : {std::pair{std::vector<Brought>{}, 50}, {{{"LessAOE", 25}}, 37}}) {
        Duel(effects);
        auto mate = AddHero({.At = Cell{2, 2}});
        // The hook gives the foe's attack a splash of 50 percent by adding the target's neighbours
        // to the extra targets. LessAOE turns 50 into 37.5, which counts as 37, while the main
        // target still loses 100.
        Rig(&BattleHooks::BeforeAttack, [&](AttackerWrap& atker, TargetWrap* main, TargetList& additional, Skill*) {
            if (atker.Attacker->Team == Teams::Enemy)
                Tactics::SplashAround(atker.Attacker, {main->TarX, main->TarY}, additional, 50);
        });
        Attack(foe, hero);
        EXPECT_EQ(std::pair(Lost(hero), Lost(mate)), std::pair(100, lost));
    }
}

TEST_F(EquipmentDamage, AreaHitsOnHeroesAreSoftened) {
    Duel({{"LessAOE", 25}});
    Blast(foe, hero);
    Blast(hero, foe);
    EXPECT_EQ(Lost(hero), 75);
    EXPECT_EQ(Lost(foe), 100);
}

TEST_F(EquipmentDamage, TicksOnHeroesAreScaledToo) {
    const std::pair<Brought, int> cases[]{
        {{"DotReduce", 20}, 80}, {{"DamagedLess", 20}, 80}, {{"DamagedMore", 20}, 120}, {{"NoChaos"}, 0}};
    // The foe's unchanged 100 shows that the effects cover the hero's side alone.
    for (const auto& [effect, tick] : cases) {
        Duel({effect}, BothWith({"Poisoning"}));
        EndTurn();
        EXPECT_EQ(Lost(hero), tick) << effect.ID;
        EXPECT_EQ(Lost(foe), 100) << effect.ID;
    }
}

TEST_F(EquipmentDamage, TheLockAlsoCapsLossesThatAreNoHit) {
    Duel({{"DamageLock"}}, {.Hero = {.ES = 50, .ATK = 12, .POW = 20}});
    Attack(foe, hero);
    EXPECT_EQ(hero->ES, 30);
    // The cap of 20 applies to each loss by itself: -30 becomes -20 and -5 stays, 25 in all. The
    // simulated loss must change nothing, or the total would be 45.
    EXPECT_EQ(Battle().SimulateAddHP(hero, -30), -20);
    Heal(hero, -30);
    Heal(hero, -5);
    EXPECT_EQ(Lost(hero), 25);
}

TEST_F(EquipmentDamage, CounterAttacksAreChangedOrSuppressed) {
    // The health that the attacker loses to the answer: 50 without the effect.
    const struct {
        Brought Effect;
        int HeroLoses, FoeLoses;
    } cases[]{
        {{"BackCrit"}, 50, 75},
        {{"NoBack"}, 0, 50},
        {{"CantBack"}, 50, 0},
        {{"ReflectDamage", 20}, 50, 50 + 20},
        {{"Damage100OnCounterAttack"}, 50, 100},
        {{"DamagedLess", 50}, 25, 50},
    };
    // Each row needs two battles, as HeroLoses is measured when the foe answers and FoeLoses when
    // the hero does.
    for (const auto& row : cases) {
        Duel({row.Effect}, Both(Fencer));
        Attack(hero, foe);
        EXPECT_EQ(Lost(hero), row.HeroLoses) << row.Effect.ID;
        Duel({row.Effect}, Both(Fencer));
        Attack(foe, hero);
        EXPECT_EQ(Lost(foe), row.FoeLoses) << row.Effect.ID;
    }
}

TEST_F(EquipmentDamage, ReflectionCountsTheShieldThatAHitTakes) {
    // A blow of 25 takes the hero's 15 shield and 10 health, and a fifth of that goes back.
    const struct { int Blow, HeroLoses, ShieldLeft, FoeLoses; } cases[]{{25, 10, 0, 5}, {0, 0, 15, 0}};
    // Counting health alone would send back a fifth of 10, which is 2 and not 5.
    for (const auto& row : cases) {
        Duel({{"ReflectDamage", 20}}, {.Hero = {.ES = 15}, .Foe = {.ATK = row.Blow}});
        Attack(foe, hero);
        EXPECT_EQ(std::tuple(Lost(hero), hero->ES, Lost(foe)), std::tuple(row.HeroLoses, row.ShieldLeft, row.FoeLoses))
            << row.Blow;
    }
}

TEST_F(EquipmentDamage, AHeroWhoAnswersAtAnyDistanceCannotBeAssaultedFromAfar) {
    Duel({{"BackNoRange"}, {"NoBackLess", 50}}, {.Hero = Fencer, .Foe = {.At = Cell{5, 1}, .Range = Distances{3}}});
    // The hero can answer from afar, so NoBackLess does not halve this blow.
    Attack(foe, hero);
    EXPECT_EQ(Lost(foe), 50);
    EXPECT_EQ(Lost(hero), 100);
}

TEST_F(EquipmentDamage, EveryCounterAttackInTheHeroesTurnIsAnsweredOnce) {
    Duel({{"BackToBack", -25}}, {.Foe = Fencer});
    // The blow of 100 is answered for 50, then BackToBack replies with 100 less 25 percent, 175 in
    // all. The foe does not answer the reply, so the hero loses just 50 each time.
    Attack(hero, foe);
    Ready(hero);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 2 * 175);
    EXPECT_EQ(Lost(hero), 2 * 50);

    // This blow falls outside the heroes' turn, where BackToBack must not reply: it adds 100, not
    // 175.
    Rig(&BattleHooks::BeforeStartNextRound3, [&](int team) {
        if (team == Teams::Enemy) Battle().Attack(hero, foe, 3, 1, nullptr, std::nullopt, {Flag::ExtraAttack});
    });
    EndTurn();
    EXPECT_EQ(Lost(foe), 2 * 175 + 100);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 3 * 175 + 100);
}

TEST_F(EquipmentDamage, NoAnswerFollowsWhenReflectionKillsTheFoe) {
    // The blow leaves the foe 20 health, and its answer of 50, reflected in full, kills it before
    // BackToBack can reply.
    Duel({{"BackToBack"}, {"ReflectDamage", 100}}, {.Foe = {.HP = 120, .Counters = true}});
    Attack(hero, foe);
    EXPECT_TRUE(foe->IsDead());
}

} // namespace
} // namespace Quorin

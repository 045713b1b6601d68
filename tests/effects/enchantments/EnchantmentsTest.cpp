/*
 * Puts enchantments on a hero in a small battle, with values picked by the test, and compares the
 * health, shield, statuses, energy or cards that follow with fixed numbers. Most tests take one
 * path: Duel sets up hero and foe with the rules, Move or Attack plays a step, and the units and
 * Battle() are read back. Table rows each start from a new Duel, so they do not build on one
 * another, while Ready comes between two actions of the same hero. Forecasts are taken before the
 * move, because the move changes the state that they start from.
 */
#include "effects/equipment/GroundEffectTest.h"

#include "battle/records/Equip.h"
#include "battle/records/EquipAttr.h"

namespace Quorin {
namespace {

using Enchantments = GroundEffectTest;

// The number in an ID is not the amount granted: each rule is brought with 7, so Add30Atk raises
// attack from 100 to 107. The other columns must keep their base values, which shows that a grant
// touches no other stat.
TEST_F(Enchantments, GrantStats) {
    // Health, maximum shield, attack, power, armour, resistance and critical bonus.
    const std::pair<std::string, std::array<int, 7>> cases[]{
        {"Add100MaxHP", {1007, 0, 100, 0, 0, 0, 50}}, {"Add150MaxES", {1000, 7, 100, 0, 0, 0, 50}},
        {"Add30Atk", {1000, 0, 107, 0, 0, 0, 50}},    {"Add30Pow", {1000, 0, 100, 7, 0, 0, 50}},
        {"Add20AtkPow", {1000, 0, 107, 7, 0, 0, 50}}, {"Add60Arm", {1000, 0, 100, 0, 7, 0, 50}},
        {"Add60Res", {1000, 0, 100, 0, 0, 7, 50}},    {"Add35ArmRes", {1000, 0, 100, 0, 7, 7, 50}},
        {"CritScale30", {1000, 0, 100, 0, 0, 0, 57}},
    };
    for (const auto& [id, stats] : cases) {
        Duel({{id, 7}});
        EXPECT_EQ((std::array{hero->HP, hero->MaxES, hero->ATK, hero->POW, hero->ARM, hero->RES, hero->Crit}), stats)
            << id;
    }
}

TEST_F(Enchantments, AGrantStaysWhenItsBuffLeavesWithThePiece) {
    Reset();
    hero = AddHero();
    foe = AddEnemy();
    const EquipPtr piece = WearEnchant("Add100MaxHP", 40);
    Begin();
    const auto ours = [&] {
        std::vector<std::pair<int, int>> teamsAndValues;
        for (Buff* ground : Battle().GroundBuffs) {
            // Matching by the pointer to this piece's own enchantment leaves out buffs of the same
            // type that come from anything else.
            if (auto* buff = As<EquipAttrBuff>(ground); buff && buff->Enchantment == piece->EnchantAttrs[1].get()) {
                teamsAndValues.emplace_back(buff->Team, buff->P0());
            }
        }
        return teamsAndValues;
    };
    EXPECT_EQ(ours(), (std::vector<std::pair<int, int>>{{1, 40}}));
    EXPECT_EQ(std::pair(hero->MaxHP, hero->HP), std::pair(1040, 1040));

    Arrange([&] { Battle().UnsetEquipInBattle(piece, Teams::Player); });
    EXPECT_TRUE(ours().empty());
    // Only the ground buff goes with the piece. The 40 health stays in both the maximum and the
    // current value, so taking a piece off in battle does not lower them.
    EXPECT_EQ(std::pair(hero->MaxHP, hero->HP), std::pair(1040, 1040));
}

TEST_F(Enchantments, ChangeBlows) {
    const UnitSetup mage{.ATK = 0, .POW = 100, .AttackType = "magic"};
    const UnitSetup fiend{.POW = 100, .AttackType = "chaos"};
    const UnitSetup shieldedFiend{.ES = 60, .POW = 100, .AttackType = "chaos"};
    // The first number is what the hero's blow takes from the foe, the second what the foe's blow
    // takes from the hero; both are 100 without a rule. Armour or resistance of 100 halves a blow
    // of its kind and leaves chaos whole. So PhysicToMagic25 with 40 against resistance gives 60 +
    // 40 / 2 = 80, and PhysicToChaos15 against both gives 60 / 2 + 40 = 70. Add15DamagePer50ES
    // counts full steps of 50 shield: 149 holds two, for 100 + 2 * 25 = 150, and 49 holds none.
    ExpectBlows({
        {{"DamageMore10", 25}, 125, 100},
        {{"DamageFulllife100", 25}, 125, 100},
        {{"DamageFulllife100", 25}, 100, 100, {.Foe = {.HP = 999}}},
        {{"DamageLowlife100", 25}, 125, 100, {.Hero = {.HP = 300}, .Foe = {.HP = 300}}},
        {{"DamageLowlife100", 25}, 100, 100},
        {{"ExtraChaos50", 8}, 58, 100, {.Foe = {.ARM = 100, .RES = 100}}},
        {{"ArmorBreak20", 100}, 100, 100, {.Foe = {.ARM = 100}}},
        {{"ResBreak20", 100}, 100, 100, {.Hero = mage, .Foe = {.RES = 100}}},
        {{"BleedCritEnchant"}, 150, 100, {.OnFoe = {"Bleeding"}}},
        {{"BurningCritCritEnchant"}, 150, 100, {.OnFoe = {"Burning"}}},
        {{"PoisonCritEnchant"}, 150, 100, {.OnFoe = {"Poisoning"}}},
        {{"PhysicToMagic25", 40}, 80, 100, {.Foe = {.RES = 100}}},
        {{"PhysicToChaos15", 40}, 70, 100, {.Foe = {.ARM = 100, .RES = 100}}},
        {{"MagicToPhysic25", 40}, 80, 100, {.Hero = mage, .Foe = {.ARM = 100}}},
        {{"MagicToChaos15", 40}, 70, 100, {.Hero = mage, .Foe = {.ARM = 100, .RES = 100}}},
        {{"Add15DamagePer50ES", 25}, 150, 0, {.Hero = {.ES = 149}}},
        {{"Add15DamagePer50ES", 25}, 100, 51, {.Hero = {.ES = 49}}},
        {{"DamagedDec10", 25}, 100, 75},
        {{"PhysicDec15", 25}, 100, 75},
        {{"PhysicDec15", 25}, 100, 100, {mage, mage}},
        {{"MagicDec15", 25}, 100, 75, {mage, mage}},
        {{"MagicDec15", 25}, 100, 100},
        {{"ChaosDec15", 25}, 100, 75, {fiend, fiend}},
        {{"ChaosDec15", 25}, 100, 100, {mage, mage}},
        {{"ESChaos"}, 100, 40, {shieldedFiend, shieldedFiend}},
        {{"CritedDec20", 25}, 150, 125, {.OnHero = {"Exhaust"}, .OnFoe = {"Exhaust"}}},
        {{"DamagedAddHP50", 8}, 100, 92},
    });
}

TEST_F(Enchantments, RewardAnAttackOrAKill) {
    // Gains are totals since the start of the row, so AfterKill includes AfterHit. The foe's 200
    // health takes two blows of 100. Rewards for a kill are a share of the maximum, rounded down:
    // 10 % of 95 health is 9, and 10 % of 55 shield is 5.
    const struct {
        std::string ID;
        std::pair<int, int> AfterHit, AfterKill;
    } cases[]{
        {"Add50HPOnCombatLast", {10, 0}, {20, 0}}, {"Add10HPAfterDefeat", {0, 0}, {9, 0}},
        {"Add20ESAfterDefeat", {0, 0}, {0, 5}},    {"LeachHp20", {10, 0}, {20, 0}},
        {"LeachRS30", {0, 10}, {0, 20}},
    };
    for (const auto& row : cases) {
        Duel({{row.ID, 10}}, {.Hero = {.HP = 50, .MaxHP = 95, .MaxES = 55}, .Foe = {.HP = 200}});
        for (const auto& gained : {row.AfterHit, row.AfterKill}) {
            Ready(hero);
            Attack(hero, foe);
            EXPECT_EQ(std::pair(hero->HP - 50, hero->ES), gained) << row.ID;
        }
    }

    // The struck foe survives, and the second enemy's 50 health is just what the splash takes. The
    // reward is 10 % of 1000, so a kill counts even when the victim was not the target.
    Duel({{"Add10HPAfterDefeat", 10}, {"Spurt", 50}}, {.Hero = {.HP = 500}});
    AddEnemy({.HP = 50});
    Attack(hero, foe);
    EXPECT_EQ(hero->HP, 600); // the splash killed

    // An attacker that falls in its own attack is not healed back to life.
    Duel({{"Add10HPAfterDefeat", 10}}, {.Hero = {.HP = 50, .MaxHP = 95}, .Foe = {.HP = 50}});
    // The attacker is killed after its damage lands but before the attack is over. The checks skip
    // damage that has no attacker and keep a dead one from being killed again. A reward paid
    // regardless would leave the hero with 9 health, not 0.
    Rig(&BattlePVE::AfterDamaged, [](AttackerWrap* atker, TargetWrap&) {
        if (atker && !atker->Attacker->IsDead()) atker->Attacker->Battle().Force2Die(atker->Attacker);
    });
    Attack(hero, foe);
    EXPECT_EQ(std::pair(foe->HP, hero->HP), std::pair(0, 0));
}

TEST_F(Enchantments, AnAssaultGivesLayersUpToTheStatusesLimit) {
    // Each value is the number of layers to give. Only the 9 of ATKInc goes past the limit, and it
    // ends at 5.
    Duel({{"RaidCastArmDec", 1}, {"RaidCastResDec", 2}, {"RaidGetAtkInc", 9}, {"RaidGetPowInc", 3}});
    Attack(hero, foe);
    EXPECT_EQ(
        (std::array{Layers(foe, "ARMDec"), Layers(foe, "RESDec"), Layers(hero, "ATKInc"), Layers(hero, "POWInc")}),
        (std::array{1, 2, 5, 3}));
}

// Untreatable is there from the start, so a row shows both that a reward leaves it alone and that
// ClearDebuffAfter3SameCard removes it. Cards of one kind need not be adjacent: ES PT ES ES counts
// as three. InvincibilityAfter4SameCard goes by different kinds, so four ES with PT and EN give
// nothing, while ES PT EN ATK is enough.
TEST_F(Enchantments, AMixOfCardsGivesAStatus) {
    const struct {
        std::string ID, TooFew, Enough, Statuses;
    } cases[]{
        {"POWIncAfter2EN", "ATK ATK EN", "EN PT EN", "Untreatable POWInc"},
        {"PrecautionAfter2Atk", "ATK EN EN", "ATK ATK EN", "Untreatable Precaution"},
        {"BlessingAfter3SameCard", "ES ES PT PT", "ES PT ES ES", "Untreatable Blessing"},
        {"InspirationAfter3SameCard", "ES ES PT", "PT PT PT", "Untreatable Inspiration"},
        {"ClearDebuffAfter3SameCard", "ES ES PT", "EN EN EN", ""},
        {"ARMIncAfter3DifferentCard", "ES ES PT", "ES PT EN", "Untreatable ARMInc"},
        {"RESIncAfter3DifferentCard", "ES ES PT", "ES PT EN ATK", "Untreatable RESInc"},
        {"ConcentrationAfter3DifferentCard", "ES ES PT", "ES PT EN", "Untreatable Concentration"},
        {"InvincibilityAfter4SameCard", "ES ES ES ES PT EN", "ES PT EN ATK", "Untreatable Invincibility"},
    };
    for (const auto& row : cases) {
        Duel({{row.ID}}, {.OnHero = {"Untreatable"}});
        Move(hero, Spending(hero, row.TooFew));
        EXPECT_EQ(StatusesOf(hero), "Untreatable") << row.ID;
        Ready(hero);
        Move(hero, Spending(hero, row.Enough));
        EXPECT_EQ(StatusesOf(hero), row.Statuses) << row.ID;
    }
}

TEST_F(Enchantments, AMixOfCardsFillsOrPoursAGauge) {
    // Health, shield, energy, card usage and hand, from 500, 0, 70, 50 and none. A shield card gives 20.
    const struct {
        std::string ID, Cards;
        std::array<int, 5> After;
    } cases[]{
        {"MaxESAfter2ES", "ES ES", {500, 100, 70, 50, 0}},
        {"BattleCardAfter2PT", "PT PT", {500, 0, 70, 50, 1}},
        {"Add30CardUsageAfter3SameCard", "PT PT PT", {500, 0, 70, 80, 0}},
        {"ESToHPAfter3DifferentCard", "ATK ES PT", {520, 0, 70, 50, 0}},
        {"ENToCardUsageAfter3DifferentCard", "ATK ES PT", {500, 20, 0, 100, 0}},
        {"CardUsageToENAfter4DifferentCard", "ATK ES PT", {500, 20, 70, 50, 0}},
        {"CardUsageToENAfter4DifferentCard", "ATK ES PT EN", {500, 20, 100, 0, 0}},
    };
    // Energy and card usage both stop at 100. ENToCardUsage pours 70 into 50 and ends at 100, not
    // 120. With all four kinds, the energy card makes 70 into 80, and the 50 of usage fills it to
    // 100 while usage drops to 0. The same rule with three kinds changes nothing.
    for (const auto& row : cases) {
        Duel({{row.ID}}, {.Hero = {.HP = 500, .MaxES = 100}});
        SetEnergy(70);
        Battle().CardUsage = 50;
        const Route route = Spending(hero, row.Cards);
        const WalkEstimate forecast = Forecast(hero, route);
        Move(hero, route);
        const int hand = static_cast<int>(Battle().AvailableCards.size());
        EXPECT_EQ((std::array{hero->HP, hero->ES, Battle().Energy, Battle().CardUsage, hand}), row.After) << row.ID;
        // The screens show the walk's shield and energy as the rules that count its cards leave them.
        EXPECT_EQ(std::pair(forecast.ES, forecast.EN), std::pair(hero->ES, Battle().Energy)) << row.ID;
    }
}

TEST_F(Enchantments, AGaugeThatOneRewardFillsIsPouredByTheNextInTheForecastToo) {
    // Three energy cards give 30 and card usage 30, which the mix of four kinds then turns into energy.
    Duel({{"CardUsageToENAfter4DifferentCard"}, {"Add30CardUsageAfter3SameCard"}});
    SetEnergy(0);
    Battle().CardUsage = 0;
    const Route route = Spending(hero, "EN EN EN ES PT ATK");
    const int forecast = Forecast(hero, route).EN;
    Move(hero, route);
    // The three EN are listed first and ATK, the fourth kind, last. Had the pour come before the
    // fill, both gauges would stand at 30.
    EXPECT_EQ(std::pair(Battle().Energy, Battle().CardUsage), std::pair(60, 0));
    EXPECT_EQ(forecast, 60);
}

TEST_F(Enchantments, AShieldTurnsIntoHealthUpToTheMaximum) {
    // A shield card gives 20; the rest of the walk gives none.
    const struct {
        std::string Cards;
        std::pair<int, int> HealthAndShield;
    } cases[]{{"ATK ES PT", {1000, 0}}, {"ATK EN PT", {990, 0}}};
    // From 990 health, the 20 of shield heals only 10, and the rest is lost instead of staying as
    // shield. Without a shield card there is nothing to turn, though the mix is complete.
    for (const auto& row : cases) {
        Duel({{"ESToHPAfter3DifferentCard"}}, {.Hero = {.HP = 990, .MaxES = 100}});
        Move(hero, Spending(hero, row.Cards));
        EXPECT_EQ(std::pair(hero->HP, hero->ES), row.HealthAndShield) << row.Cards;
    }
}

TEST_F(Enchantments, DeathsBringCards) {
    Duel({{"Harvest", 1}, {"Deathwish", 4}}, {.Foe = {.HP = 100}});
    auto ally = AddAlly({.At = Cell{4, 1}});
    auto mate = AddHero();
    auto other = AddEnemy();
    const auto cardsFrom = [&](const std::function<void()>& death) {
        // The hand is emptied before each death, so its size afterwards counts only the cards
        // which that death brought.
        SetHand("");
        Arrange(death);
        return Battle().AvailableCards.size();
    };
    // Harvest pays for a foe killed by an attack, even one made by an ally, but not for one that
    // dies without an attacker. Deathwish pays its 4 for a fallen hero and nothing for a fallen
    // ally. The ally has to die after this line, as it deals the blow here.
    EXPECT_EQ(cardsFrom([&] { Battle().Attack(ally, foe, 3, 1); }), 1u);
    EXPECT_EQ(cardsFrom([&] { Battle().Force2Die(other); }), 0u);
    EXPECT_EQ(cardsFrom([&] { Battle().Force2Die(ally); }), 0u);
    EXPECT_EQ(cardsFrom([&] { Battle().Force2Die(mate); }), 4u);
}

TEST_F(Enchantments, ChangeSingleRules) {
    Duel({{"AlwaysLowLife"}, {"Add25CardUsageBeforeStartNextRound"}, {"ReduceChannel"}});
    EXPECT_TRUE(Battle().LowLife(hero));
    EXPECT_FALSE(Battle().LowLife(foe));
    SetHand("");
    EndTurn();
    EXPECT_EQ(Battle().CardUsage, 50);

    // ReduceChannel takes one turn off the hero's channelling and stops at zero: 0, 1 and 2 become
    // 0, 0 and 1. The foe's skill keeps the tuned count.
    for (const int turns : {0, 1, 2}) {
        Tune("IceNovaBuff", {{"MaxCount", turns}});
        EXPECT_EQ(Battle().CreatChannelingSkill("IceNovaBuff", hero, nullptr)->MaxCount, std::max(turns - 1, 0));
        EXPECT_EQ(Battle().CreatChannelingSkill("IceNovaBuff", foe, nullptr)->MaxCount, turns);
    }
}

TEST_F(Enchantments, SummonsShareListedDrugsButNotTheEquipments) {
    Duel({{"DrugToSummon"}, {"DrugToSummon"}, {"DrugFixedHP", 100}, {"SummonsDamageMore20", 50}});
    auto summon = AddAlly({.ID = "Attacker", .At = Cell{4, 1}, .HP = 10, .ATK = 100, .POW = 0});
    auto bystander = AddAlly({.HP = 10});
    // This effect goes on the round's own list, unlike DrugFixedHP, which the hero brings. The
    // summon gains exactly 1, so DrugToSummon brought twice still reaches it once, and the 100 of
    // DrugFixedHP does not reach it at all.
    Rig(&BattlePVE::GetDrugEffect, [](Warrior*, const BattleCards&, CardEffects& effects) {
        effects.push_back([](Warrior* unit, WalkGauges& gauges) { gauges.AddHP(unit, 1); });
    });
    Move(hero, Spending(hero, "PT PT"));
    EXPECT_EQ(summon->HP, 11);
    EXPECT_EQ(bystander->HP, 10);
    Attack(summon, foe);
    EXPECT_EQ(Lost(foe), 150);
}

} // namespace
} // namespace Quorin

#include "effects/equipment/GroundEffectTest.h"

namespace Quorin {
namespace {

class EquipmentCards : public GroundEffectTest {
protected:
    void Drink(int potions) {
        std::string cards;
        for (int i = 0; i < potions; ++i) cards += "PT ";
        Move(hero, Spending(hero, cards));
        Ready(hero);
    }
    int HandSize() { return static_cast<int>(Battle().AvailableCards.size()); }
};

TEST_F(EquipmentCards, DrugsCountEachPotion) {
    const struct {
        std::vector<Brought> Effects;
        int Healed, Energy;
    } cases[]{
        {{{"DrugFixedHP", 7}}, 14, 0},
        {{{"DrugEnergy", 7}}, 0, 14},
        {{{"DrugScaleHP", 10}}, 60, 0},
        {{{"DrugScaleHP", 10}, {"DrugScaleHPMult", 50}}, 90, 0},
        {{{"DrugScaleHP", 10}, {"DrugScaleHPMult", -150}}, 0, 0},
        {{{"Ctlz2AddHP", 7}, {"Ctlz2AddEN", 9}}, 7, 9},
        {{{"DrugFixedHP", 7}, {"Ctlz2AddEN", 9}, {"NoMedicinal"}}, 0, 0},
        {{{"DrugFixedHP", 7}, {"ToxicInjury"}}, 14, 0}, // the drug comes before the poison
    };
    for (const auto& row : cases) {
        Duel(row.Effects, {.Hero = {.HP = 100, .MaxHP = 300}});
        const Route route = Spending(hero, "PT ES PT");
        const int forecast = Forecast(hero, route).EN;
        Move(hero, route);
        EXPECT_EQ(std::pair(hero->HP - 100, Battle().Energy), std::pair(row.Healed, row.Energy))
            << row.Effects.back().ID;
        EXPECT_EQ(forecast, row.Energy) << row.Effects.back().ID;
    }
}

TEST_F(EquipmentCards, TheShieldThatRulesMakeOfAWalksHealsAndPoisonsIsForecast) {
    // A shield card gives 20 of the maximum of 100, and each drug heals 7 a potion: 14 for the walk's two.
    const struct {
        std::string Case;
        std::vector<Brought> Effects;
        Duellists Units;
        int Shield;
        /// Another hero, whose stars shield each ally who is healed.
        bool StarryMate = false;
        /// A map item where the walk ends.
        std::string Item;
        std::string Cards = "PT ES PT";
        /// The walk ends beside where it began, rather than where it began.
        bool EndsAway = false;
    } cases[]{
        {"the heal turned into shield", {{"DrugFixedHP", 7}, {"HpToShd"}}, {.Hero = {.HP = 100, .MaxHP = 300}}, 34},
        {"a shield for the poison", {{"ToxicWeak"}, {"DebuffSHD", 30}}, {}, 50},
        {"a heal past full health", {{"DrugFixedHP", 7}}, {.OnHero = {"SereneWater"}}, 34},
        // 4 of the first heal is past full, and all the second, as the forecast counts the first into the health.
        {"two heals past full health",
         {{"DrugFixedHP", 7}, {"Ctlz2AddHP", 7}},
         {.Hero = {.HP = 990}, .OnHero = {"SereneWater"}},
         31},
        {"an ally's star for the healed", {{"DrugFixedHP", 7}}, {.Hero = {.HP = 100, .MaxHP = 300}}, 40, true},
        {"a shield for the trap that the walk ends on", {{"DebuffSHD", 30}}, {}, 50, false, "Caltrops"},
        {"a shield for the trap and the poison", {{"ToxicWeak"}, {"DebuffSHD", 30}}, {}, 80, false, "Caltrops"},
        // Statuses that the walk puts on the walker answer its later heals and statuses.
        {"a precaution from the catalyzer keeps the trap off",
         {{"Ctlz2Prevent"}, {"DebuffSHD", 30}},
         {},
         20,
         false,
         "Caltrops"},
        {"an inspiration for three of a kind keeps the poison off",
         {{"InspirationAfter3SameCard"}, {"ToxicWeak"}, {"DebuffSHD", 30}},
         {},
         0,
         false,
         "",
         "PT PT PT"},
        {"the poison's injury stops the catalyzer's heal past full health",
         {{"ToxicInjury"}, {"Ctlz2AddHP", 7}},
         {.OnHero = {"SereneWater"}},
         20},
        // Nerin stuns the foe beside the cell where her walk ends, whose hex strikes back at her shield with 1 % of its
        // 1000 health.
        {"a blow that answers what the walk does to a foe",
         {{"DrugFixedHP", 7}, {"Hex", 1}},
         {.Hero = {.ID = "Nerin", .MaxHP = 1000, .RES = 0, .Runes = {"HeavyStrike"}}, .Foe = {.At = Cell{1, 2}}},
         24,
         false,
         "",
         "PT ES PT",
         true},
        {"a shield for that blow's magic",
         {{"DrugFixedHP", 7}, {"Hex", 1}, {"DamagedSHD", 40}},
         {.Hero = {.ID = "Nerin", .MaxHP = 1000, .RES = 0, .Runes = {"HeavyStrike"}}, .Foe = {.At = Cell{1, 2}}},
         28,
         false,
         "",
         "PT ES PT",
         true},
        // The blow of 4 % of 1000 meets the resistance of 100 raised by 15 %: 18 of the 27 that the card and the heal
        // of one potion give, where it would be 20 against 100.
        {"a resistance that the walk gives lessens the blow",
         {{"RESIncAfter3DifferentCard"}, {"DrugFixedHP", 7}, {"Hex", 4}},
         {.Hero = {.ID = "Nerin", .MaxHP = 1000, .RES = 100, .Runes = {"HeavyStrike"}}, .Foe = {.At = Cell{1, 2}}},
         9,
         false,
         "",
         "PT ES EN",
         true},
        {"the resistance drives off a lowered one first",
         {{"RESIncAfter3DifferentCard"}, {"DrugFixedHP", 7}, {"Hex", 4}},
         {.Hero = {.ID = "Nerin", .MaxHP = 1000, .RES = 100, .Runes = {"HeavyStrike"}},
          .Foe = {.At = Cell{1, 2}},
          .OnHero = {"RESDec"}},
         9,
         false,
         "",
         "PT ES EN",
         true},
        {"an invincibility that the walk gives keeps the blow off",
         {{"InvincibilityAfter4SameCard"}, {"DrugFixedHP", 7}, {"Hex", 4}},
         {.Hero = {.ID = "Nerin", .MaxHP = 1000, .RES = 100, .Runes = {"HeavyStrike"}}, .Foe = {.At = Cell{1, 2}}},
         27,
         false,
         "",
         "PT ES EN ATK",
         true},
        // A precaution spends its one layer on the poison, so the trap lands; with a second layer from two attack
        // cards it keeps both off.
        {"a precaution of one layer keeps off the first debuff only",
         {{"ToxicWeak"}, {"DebuffSHD", 30}},
         {.OnHero = {"Precaution"}},
         50,
         false,
         "Caltrops"},
        {"a second layer of precaution keeps off the second debuff",
         {{"PrecautionAfter2Atk"}, {"ToxicWeak"}, {"DebuffSHD", 30}},
         {.OnHero = {"Precaution"}},
         0,
         false,
         "Caltrops",
         "ATK ATK PT"},
        // The hex blow of 200 breaks the 21 of shield that three potions' heals past full give Nerin, and would kill
        // her: the blessing of three of a kind saves her and heals 30 % of her 100, all past full, so shield again.
        {"a blessing's heal after the blow that it keeps off",
         {{"BlessingAfter3SameCard"}, {"DrugFixedHP", 7}, {"Hex", 20}},
         {.Hero = {.ID = "Nerin", .MaxHP = 100, .RES = 0, .Runes = {"HeavyStrike"}}, .Foe = {.At = Cell{1, 2}}},
         30,
         false,
         "",
         "PT PT PT",
         true},
    };
    for (const auto& row : cases) {
        Duellists units = row.Units;
        units.Hero.MaxES = 100;
        Duel(row.Effects, units);
        if (row.StarryMate) Give(AddHero(), "TearOfStars");
        Route route = Spending(hero, row.Cards);
        if (!row.Item.empty() || row.EndsAway) route.back() = route.front();
        if (!row.Item.empty()) AddItem(row.Item, route.back());
        const int forecast = Forecast(hero, route).ES;
        Move(hero, route);
        EXPECT_EQ(hero->ES, row.Shield) << row.Case;
        EXPECT_EQ(forecast, row.Shield) << row.Case;
    }
}

TEST_F(EquipmentCards, WhatAnswersAHealOfAnotherUnitThanTheWalkerIsForecast) {
    // A drug that a rule puts on the round's list heals each of its targets by 7. Vesper's stars shield a healed summon
    // with 50 and her with 25; Nerin, healed past full, holds the foe beside her, whose hex strikes her with 10 of
    // magic.
    const UnitSetup vesper{.ID = "Vesper", .MaxES = 100, .POW = 100, .Runes = {"Starchild"}};
    const struct {
        std::string Case;
        std::vector<Brought> Effects;
        UnitSetup Walker;
        /// Also among the round's targets: a "summon", or "Nerin", who stands beside the foe and does not walk.
        std::string Also;
        int Shield = 20;
        int Energy = 0;
    } cases[]{
        {"a summon that the drug round reaches", {{"DrugToSummon"}}, vesper, "summon", 45},
        {"the energy for a team-mate's pain", {{"Hex", 1}, {"DamagedEnergy", 6}}, {}, "Nerin", 20, 6},
        {"the shield for it of every hero", {{"Hex", 1}, {"ShareDamage", 10}}, {}, "Nerin", 30},
    };
    for (const auto& row : cases) {
        Duellists units{.Hero = row.Walker};
        units.Hero.MaxES = 100;
        Duel(row.Effects, units);
        if (row.Also == "summon") AddAlly({.ID = "Attacker", .At = Cell{4, 1}, .HP = 10});
        if (row.Also == "Nerin")
            AddHero({.ID = "Nerin", .At = Cell{4, 1}, .MaxHP = 1000, .RES = 0, .Runes = {"HeavyStrike"}});
        const auto drug = [](Warrior*, const BattleCards&, CardEffects& effects) {
            effects.push_back([](Warrior* unit, WalkGauges& gauges) { gauges.AddHP(unit, 7); });
        };
        Rig(&BattlePVE::GetDrugEffect, drug);
        Rig(&BattlePVE::SimGetDrugEffect, drug);
        if (row.Also == "Nerin") {
            Rig(&BattlePVE::BeforeGetDrugTarget, [](Warrior*, Warriors& targets) {
                Warrior* nerin = targets.front()->Battle().Map().GetAt(4, 1);
                targets.push_back(nerin);
            });
        }
        const int energy = Battle().Energy;
        const Route route = Spending(hero, "PT ES PT");
        const WalkEstimate forecast = Forecast(hero, route);
        Move(hero, route);
        EXPECT_EQ(std::pair(hero->ES, Battle().Energy - energy), std::pair(row.Shield, row.Energy)) << row.Case;
        EXPECT_EQ(std::pair(forecast.ES, forecast.EN - energy), std::pair(row.Shield, row.Energy)) << row.Case;
    }
}

TEST_F(EquipmentCards, WhatABlowAtTheWalkerLeavesIsForecast) {
    // Nerin ends her walk beside a foe of 1000 health, stuns it with the overflow of her potions' heals, and its hex
    // strikes her with magic of a share of that health. A team-mate far away keeps the battle going if she falls.
    const struct {
        std::string Case;
        std::vector<Brought> Effects;
        int MaxHP;
        std::string Cards;
        int Shield, Energy;
        bool Lives;
        /// A second foe beside where the walk ends, whose hex strikes her after the first.
        bool SecondFoe = false;
        std::vector<std::string> OnHero = {};
    } cases[]{
        // The 14 of the heals past full become shield, and each point of the energy card's 10 soaks up 2 of the loss
        // past it: all of it for a blow of 20, which costs 3, and 20 of one of 40.
        {"the energy that the walk gives soaks up the blow past the shield",
         {{"DrugFixedHP", 7}, {"Hex", 2}, {"EnergyHP", 2}},
         1000,
         "PT EN PT",
         0,
         7,
         true},
        {"and is all spent on a greater blow",
         {{"DrugFixedHP", 7}, {"Hex", 4}, {"EnergyHP", 2}},
         1000,
         "PT EN PT",
         0,
         0,
         true},
        // Of 100 health: the blessing keeps off the first foe's blow of 200 and heals 30, past full, so shield; the
        // second foe's blow then kills her.
        {"a blessing spent on the first lethal blow saves from no second",
         {{"BlessingAfter3SameCard"}, {"DrugFixedHP", 7}, {"Hex", 20}},
         100,
         "PT PT PT",
         0,
         0,
         false,
         true},
        // Of 100 health, each foe's blow is 80 of magic, and each leaves her a shield of 32 while she lives. The second
        // is lethal only with the health that the first leaves, and a ward keeps it off.
        {"a blessing keeps off a blow that is lethal only after the walk's first",
         {{"BlessingAfter3SameCard"}, {"DrugFixedHP", 7}, {"Hex", 8}, {"DamagedSHD", 40}},
         100,
         "PT PT PT",
         32,
         0,
         true,
         true},
        {"so does the barrier of the last stand",
         {{"DrugFixedHP", 7}, {"Hex", 8}, {"DamagedSHD", 40}},
         100,
         "PT PT PT",
         32,
         0,
         true,
         true,
         {"ImmortalBarrier"}},
        {"and the call that puts death off",
         {{"DrugFixedHP", 7}, {"Hex", 8}, {"DamagedSHD", 40}},
         100,
         "PT PT PT",
         32,
         0,
         true,
         true,
         {"ImmortalCall"}},
        // Of 100 health, the blow of 200 kills her, and what answers a hero who is hurt leaves the dead alone.
        {"a walker killed by the blow is shielded for it by nothing",
         {{"DrugFixedHP", 7}, {"Hex", 20}, {"DamagedSHD", 40}},
         100,
         "PT ES PT",
         0,
         0,
         false},
    };
    for (const auto& row : cases) {
        Duel(row.Effects,
             {.Hero = {.ID = "Nerin", .MaxHP = row.MaxHP, .MaxES = 100, .RES = 0, .Runes = {"HeavyStrike"}},
              .Foe = {.At = Cell{1, 2}},
              .OnHero = row.OnHero});
        AddHero({.At = Cell{5, 0}});
        Route route = Spending(hero, row.Cards);
        route.back() = route.front();
        if (row.SecondFoe) AddEnemy({.At = Cell{1, 0}});
        const int energy = Battle().Energy;
        const WalkEstimate forecast = Forecast(hero, route);
        Move(hero, route);
        EXPECT_EQ(std::tuple(hero->ES, Battle().Energy - energy, !hero->IsDead()),
                  std::tuple(row.Shield, row.Energy, row.Lives))
            << row.Case;
        EXPECT_EQ(std::pair(forecast.ES, forecast.EN - energy), std::pair(row.Shield, row.Energy)) << row.Case;
    }
}

TEST_F(EquipmentCards, TheShieldBeforeTheItemWhereTheWalkEndsIsForecastOnItsOwn) {
    // A pattern skill that the walk completes acts before the item is picked up, so the shield is also forecast as it
    // stands then: 20 of the card and 30 for the poison, and 30 more for the trap.
    Duel({{"ToxicWeak"}, {"DebuffSHD", 30}}, {.Hero = {.MaxES = 100}});
    Route route = Spending(hero, "PT ES PT");
    route.back() = route.front();
    AddItem("Caltrops", route.back());
    const WalkEstimate forecast = Forecast(hero, route);
    int beforeItem = -1;
    Watch(&BattlePVE::BeforeUseItem2, [&] { beforeItem = hero->ES; });
    Move(hero, route);
    EXPECT_EQ(std::pair(forecast.ESBeforeItem, forecast.ES), std::pair(50, 80));
    EXPECT_EQ(std::pair(beforeItem, hero->ES), std::pair(50, 80));
}

TEST_F(EquipmentCards, PoisonsAndCatalyzersNeedEnoughPotionsInOneWalk) {
    const std::vector<std::string> ailing{"Bleeding", "Burning", "Untreatable", "FrogPoison", "ATKInc"};
    const struct {
        std::string ID;
        int Potions;
        std::string Statuses;
        std::vector<std::string> Before = {};
    } cases[]{
        {"ToxicInjury", 1, "Untreatable"},
        {"ToxicPoison", 1, "Poisoning"},
        {"ToxicWeak", 1, "Exhaust"},
        {"Ctlz2ArmUp", 2, "ARMInc"},
        {"Ctlz2AtkUp", 2, "ATKInc"},
        {"Ctlz2PowUp", 2, "POWInc"},
        {"Ctlz2ResUp", 2, "RESInc"},
        {"Ctlz2Prevent", 2, "Precaution"},
        {"Ctlz2Recove", 2, "Regeneration"},
        {"Ctlz2ClrBleed", 2, "Burning Untreatable FrogPoison ATKInc", ailing},
        {"Ctlz2ClrBurn", 2, "Bleeding Untreatable FrogPoison ATKInc", ailing},
        {"Ctlz2ClrInjury", 2, "Bleeding Burning FrogPoison ATKInc", ailing},
        {"Ctlz2ClrPoison", 2, "Bleeding Burning Untreatable ATKInc", ailing},
        {"Ctlz2ClrDebuff", 2, "ATKInc", ailing},
        {"Ctlz3ClrDebuff", 3, "ATKInc", ailing},
        {"Ctlz3ArmUp", 3, "ARMInc"},
        {"Ctlz3AtkUp", 3, "ATKInc"},
        {"Ctlz3ResUp", 3, "RESInc"},
        {"Ctlz3Exceting", 3, "Inspiration"},
        {"Ctlz3Focus", 3, "Concentration"},
        {"Ctlz3Prevent", 3, "Precaution"},
        {"Ctlz4AddARMIncRESInc", 4, "ARMInc RESInc"},
        {"Ctlz4Exceting", 4, "Inspiration"},
        {"Ctlz4Focus", 4, "Concentration"},
        {"Ctlz4Invince", 8, "Invincibility"},
    };
    for (const auto& row : cases) {
        Duel({{row.ID}}, {.OnHero = row.Before});
        const std::string before = StatusesOf(hero);
        if (row.Potions > 1) Drink(row.Potions - 1);
        EXPECT_EQ(StatusesOf(hero), before) << row.ID;
        Drink(row.Potions);
        EXPECT_EQ(StatusesOf(hero), row.Statuses) << row.ID;
    }

    Duel({{"ToxicSleep"}});
    Move(hero, Spending(hero, "EN ES"));
    EXPECT_FALSE(Has(hero, "SleepAfterActionDone"));
    Ready(hero);
    Drink(1);
    EXPECT_TRUE(Has(hero, "SleepAfterActionDone"));
}

TEST_F(EquipmentCards, EachCatalyzerThatGoesOffIsReported) {
    struct : BattleObserver {
        int Count = 0;
        void CatalystTriggered() override { ++Count; }
    } tasks;
    Reset({.Observer = &tasks});
    hero = AddHero();
    AddEnemy();
    for (const char* id : {"Ctlz2ClrPoison", "Ctlz2AddEN", "Ctlz3Focus", "ToxicPoison"}) Bring({id});
    Drink(2);
    EXPECT_EQ(tasks.Count, 2);
    EXPECT_EQ(StatusesOf(hero), ""); // cured in the same walk
    Reset();
}

TEST_F(EquipmentCards, AWalkerKilledByItsCardsGetsOnlyTheCatalyzers) {
    struct : BattleObserver {
        int Count = 0;
        void CatalystTriggered() override { ++Count; }
    } tasks;
    // Health, energy, card usage and reports of a walk that spends three potions.
    const struct {
        bool Dies;
        std::vector<Brought> Forbidding;
        std::array<int, 4> After;
    } cases[]{
        {false, {}, {500 + 30 + 7, 9, 30, 2}},
        {true, {}, {0, 9, 0, 2}},
        {false, {{"NoMedicinal"}}, {500, 0, 30, 0}},
    };
    for (const auto& row : cases) {
        Reset({.Observer = &tasks});
        tasks.Count = 0;
        hero = AddHero({.HP = 500});
        AddHero();
        AddEnemy();
        for (const Brought& effect : {Brought{"DrugFixedHP", 10},
                                      {"ToxicPoison"},
                                      {"Ctlz2AddEN", 9},
                                      {"Ctlz2AddHP", 7},
                                      {"Add30CardUsageAfter3SameCard"}}) {
            Bring(effect);
        }
        for (const Brought& effect : row.Forbidding) Bring(effect);
        if (row.Dies) {
            Rig(&BattlePVE::OnCardsConsumed,
                [&](Warrior* mover, const Path&, const BattleCards&) { Battle().Force2Die(mover); });
        }
        Move(hero, Spending(hero, "PT PT PT"));
        EXPECT_EQ((std::array{hero->HP, Battle().Energy, Battle().CardUsage, tasks.Count}), row.After) << row.Dies;
        EXPECT_EQ(Has(hero, "Poisoning"), !row.Dies && row.Forbidding.empty());
    }
    Reset();
}

TEST_F(EquipmentCards, TheDealGrowsShrinksOrChangesKind) {
    // A lone hero is dealt its own card and two random ones.
    const std::pair<std::vector<Brought>, int> cases[]{
        {{{"Gen4Cards"}}, 7},
        {{{"CollageAdd", 2}}, 5},
        {{{"DecreaseCard", 3}}, 1},
        {{{"WindDancer"}}, 4},
        {{{"DecreaseCard", 2}, {"Gen4Cards"}}, 5},
    };
    for (const auto& [effects, size] : cases) {
        Duel(effects);
        EndTurn();
        EXPECT_EQ(HandSize(), size) << effects.front().ID;
    }

    Duel({{"RandToHeart"}, {"ShieldToSword"}, {"Gen4Cards"}}, {.Hero = {.Card = "ES"}});
    EXPECT_EQ(Hand(), "ATK PT PT PT PT PT PT");
}

TEST_F(EquipmentCards, TheStashCanBeForbidden) {
    Duel({{"CantStore"}});
    std::string reason;
    Watch(&BattlePVE::OnCancelExchangeBattleCards, [&](std::string_view why) { reason = why; });
    SetHand("ATK EN");
    Exchange(BattlePVE::HandGroup, 0, BattlePVE::HandGroup, 1);
    Exchange(BattlePVE::HandGroup, 0, BattlePVE::StashGroup, 0);
    EXPECT_EQ(Hand(), "EN ATK");
    EXPECT_EQ(reason, "CantStore");
}

TEST_F(EquipmentCards, EnergyGainedIsWhatWasEstimated) {
    const std::pair<std::string, int> cases[]{
        {"DamageMore", 10 + 3}, {"ENCardZero", 3}, {"EnergeZero", 0}, {"NoMedicinal", 10}};
    for (const auto& [id, energy] : cases) {
        Duel({{id}, {"DrugEnergy", 3}});
        const Route route = Spending(hero, "EN PT");
        int estimate = 0;
        for (BattleCard* card : Battle().AvailableCards) estimate += Battle().EstimatedAddENOnCardConsume(card, hero);
        const int forecast = Forecast(hero, route).EN;
        Move(hero, route);
        EXPECT_EQ(Battle().Energy, energy) << id;
        EXPECT_EQ(estimate, energy) << id;
        EXPECT_EQ(forecast, energy) << id;
    }
}

TEST_F(EquipmentCards, CardUsageGivesEnergyAndGoesFurther) {
    Duel({{"QinSound", 20}, {"ReduceTech", 25}});
    EXPECT_EQ(Battle().CalculateCardUsage(), 75);
    EndTurn();
    EXPECT_EQ(Battle().Energy, 20);
    SetHand("");
    EndTurn();
    EXPECT_EQ(Battle().Energy, 20);
}

/// Costs 40, and at (0, 0) kills its caster.
struct Gesture final : ActiveSkill, ISkillWithPosSel {
    explicit Gesture(Warrior* owner) : ActiveSkill(owner), ISkillWithPosSel{-1, -1} { SetFireCost(40); }
    void Fire() override {
        if (TX == 0 && TY == 0) Battle().Force2Die(Owner);
    }
};

TEST_F(EquipmentCards, CastingIsRepricedAndRewarded) {
    Classes().Skills.Add<Gesture>("Gesture");
    const struct {
        Brought Effect;
        int HP, Energy;
        std::string Statuses;
    } cases[]{
        {{"SaveEnergy", 25}, 500, 20, ""},          {{"EnergeZero"}, 500, 10, ""},
        {{"SkillAddHP", 10}, 600, 10, ""},          {{"SkillMagicUp"}, 500, 10, "POWInc"},
        {{"IsHpToEnergy"}, 100, 50, "Untreatable"},
    };
    for (const auto& row : cases) {
        for (const bool aimed : {false, true}) {
            Duel({row.Effect}, {.Hero = {.HP = 500, .Skills = {"Gesture"}}});
            SetEnergy(50);
            // No command casts an aimed skill unaimed, but the rules' other way in must price it the same.
            aimed ? CastAt(hero, foe) : Arrange([&] { Battle().FireSkill(hero, hero->GetDefaultActiveSkill()); });
            EXPECT_EQ(std::tuple(hero->HP, Battle().Energy, StatusesOf(hero)),
                      std::tuple(row.HP, row.Energy, row.Statuses))
                << row.Effect.ID;
        }
    }

    Duel({{"SkillAddHP", 10}, {"Gen100EnergeOnStart"}}, {.Hero = {.Skills = {"Gesture"}}});
    AddHero();
    CastAt(hero, Cell{0, 0});
    EXPECT_EQ(hero->HP, 0);
}

struct Flourish final : PatternSkill {
    using PatternSkill::PatternSkill;
    CardPattern CardsPattern() const override { return {"ES", "ES"}; }
    void WhenPatternMatched() override {}
};

struct Feint final : PatternSkillWithAttackTarget {
    using PatternSkillWithAttackTarget::PatternSkillWithAttackTarget;
    CardPattern CardsPattern() const override { return {"ES", "ES"}; }
    void FireOn(Warrior*, int, int) override {}
};

TEST_F(EquipmentCards, APatternEmpowersOnceWhenItTakesEffect) {
    Classes().Skills.Add<Flourish>("Flourish");
    Classes().Skills.Add<Feint>("Feint");
    for (const auto& [skill, onMatch] : {std::pair{"Flourish", 1}, {"Feint", 0}}) {
        Duel({{"SkillMagicUp"}}, {.Hero = {.Skills = {skill}}});
        Move(hero, Spending(hero, "ES ES"));
        EXPECT_EQ(Layers(hero, "POWInc"), onMatch);
        Ready(hero);
        Attack(hero, foe);
        EXPECT_EQ(Layers(hero, "POWInc"), 1);
    }
}

} // namespace
} // namespace Quorin

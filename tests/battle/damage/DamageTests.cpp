/*
 * Pins the arithmetic and the announcements of damage in a battle. One table calls
 * Calculation::CalcDamage directly; the fixture tests build a battle, put units in it and strike
 * through the battle's own methods. Hooks set with Watch change a figure on its way through the
 * rules or write a note, and HEAR notes that an event was raised. Heard then gives the notes in
 * order and starts afresh, so hooks must be in place before the blow they are to catch.
 */
#include "battle/RulesTest.h"

namespace Quorin {
namespace {

using Hurt = RulesTest;

TEST(DamageFormula, GivesTheFiguresWorkedOutByHand) {
    struct Case {
        DamageMap Basic;
        Modifiers Attacker;
        DamageMap Defence;
        Modifiers Target;
        DamageMap Total, True;
    };
    // Columns run physical, magic, chaos. In Modifiers the first list multiplies and the second is
    // summed: {50, 50} on the attacker makes 100 x 1.5 x 1.5 = 225, and the target's second list
    // {50, 50} then doubles it to 450. Defence divides by 1 + defence / 100, so 100 against 25
    // leaves 80, while chaos ignores it. Results are cut, not rounded: 3 against 3 is 2.91 and
    // gives 2, and 100 raised by 5 percent is expected as 104. A negative sum stops at 0, deep
    // negative defence at a hundredfold, and overflow at INT_MAX.
    const Case cases[] = {
        {{100}, {}, {25}, {}, {100}, {80}},
        {{100}, {}, {20}, {}, {100}, {83}},
        {{100}, {{50}}, {20}, {}, {150}, {125}},
        {{3}, {}, {3}, {}, {3}, {2}},
        {{100}, {{5}}, {}, {}, {104}, {104}},
        {{100}, {{50, 50}}, {}, {{}, {50, 50}}, {225}, {450}},
        {{100, 40}, {{50, -50}, {20, -10}, {{}, {30}}}, {50, 100}, {{10}, {-20}, {{5}}}, {82, 42}, {50, 18}},
        {{0, 0, 77}, {}, {50, 100}, {}, {0, 0, 77}, {0, 0, 77}},
        {{10}, {{}, {-150}}, {}, {}, {}, {}},
        {{10, 10}, {}, {-100, -250}, {}, {10, 10}, {1000, 1000}},
        {{INT_MAX}, {{100}}, {}, {}, {INT_MAX}, {INT_MAX}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const CalcDamageResult result = Calculation::CalcDamage(c.Basic, c.Attacker, c.Defence, c.Target);
        EXPECT_EQ(result.TotalDamage, c.Total);
        EXPECT_EQ(result.TrueDamage, c.True);
    }
}

TEST_F(Hurt, TheShieldTakesAllButChaosFirst) {
    struct Case {
        int ES;
        DamageMap Damage;
        int Dhp, Des;
    };
    // With a shield of 30, {50, 0, 20} loses 30 of its 50 physical damage to the shield; the other
    // 20 and the 20 chaos make 40 off the health. In the second row the shield swallows exactly 10
    // + 20, so only the 5 chaos gets through.
    const Case cases[] = {
        {30, {50, 0, 20}, -40, -30}, {30, {10, 20, 5}, -5, -30}, {30, {10}, 0, -10}, {0, {10, 5}, -15, 0}};
    const Unit enemy = AddEnemy();
    for (Case c : cases) {
        enemy->ES = c.ES;
        const HitChange change = Battle().CalculateDhpAndDes(nullptr, enemy, c.Damage, true, false);
        EXPECT_EQ(std::pair(change.dhp, change.des), std::pair(c.Dhp, c.Des));
    }
}

TEST_F(Hurt, ConversionsChainAndDefencesAreScaled) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.ARM = 200, .RES = 50});
    // The conversions run one after the other, so what has become magic can go on to chaos: 100
    // physical splits into 70 and 30, and half of the 30 moves on, giving {70, 15, 15}.
    Watch(&BattlePVE::AfterCalculateBasicDamage, [](Warrior*, Warrior*, Conversions& conversions) {
        conversions = {.PhysicToMagic = 30, .MagicToChaos = 50};
    });
    // The scale cuts an ARM of 200 to 100, which halves 70 to 35. RES keeps its 50, so 15 magic
    // becomes 10. DecDamage is what defence took away: {35, 5, 0}.
    Watch(&BattlePVE::CalculateArmAndResAddScale, [](Warrior*, Warrior*, DamageMap& scale) { scale.Physic -= 50; });
    AttackerWrap atker{.Attacker = hero};
    TargetWrap target(enemy);
    Battle().CalculateDamage(atker, target, nullptr);
    EXPECT_EQ(target.Damages.TotalDamage, (DamageMap{70, 15, 15}));
    EXPECT_EQ(target.Damages.DecDamage(), (DamageMap{35, 5, 0}));
}

TEST_F(Hurt, CritsAndSplashesAreMultipliers) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    int bonus = 0;
    Watch(&BattlePVE::BeforeCalculateDamageCrit, [&](AttackerWrap&, TargetWrap&, int& crit) { crit += bonus; });
    // The optional keeps two cases apart: no splash at all, and a splash of 0 percent, which must
    // do no damage. A critical hit turns 100 into 150, and a splash of 50 percent halves that to
    // 75.
    const auto damage = [&](FlagSet flags, std::optional<int> spurt = std::nullopt) {
        AttackerWrap atker{.Attacker = hero};
        TargetWrap target(enemy);
        target.Flags = flags;
        target.IsSpurt = spurt.has_value();
        target.Spurt = spurt.value_or(0);
        Battle().CalculateDamage(atker, target, nullptr);
        return target.Damages.TrueDamage.Sum();
    };
    EXPECT_EQ(damage({Flag::CriticalAttack}), 150);
    EXPECT_EQ(damage({Flag::CriticalAttack}, 50), 75);
    EXPECT_EQ(damage({}, 0), 0);
    // Taking 80 from the critical bonus would leave 70 percent, but a critical hit never falls
    // below the plain 100.
    bonus = -80;
    EXPECT_EQ(damage({Flag::CriticalAttack}), 100);
}

TEST_F(Hurt, ASkillNeedsAWayToItsDamage) {
    // A skill whose damage comes from its own sum. While Amount is empty it offers no figure and
    // the strike must fail; once set, the amount is dealt as chaos, so the loss is exactly 33.
    struct Formula final : BuffWithOwner, Deals<Damage::Chaos>, ISkillSpecialCalculate {
        using BuffWithOwner::BuffWithOwner;
        std::optional<int> Amount;
        std::optional<int> SpecialDamage(const Warrior*) const override { return Amount; }
    };
    Classes().Skills.Add<Formula>("Formula");
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    const auto strike = [&](Skill* skill) { Battle().Attack(hero, enemy, 3, 1, skill); };
    auto* formula = Battle().Create<Formula>("Formula", hero);
    EXPECT_EQ(FailureOf([&] { strike(Battle().Create("SampleMark", hero)); }), "unexpected normal skill: SampleMark");
    EXPECT_EQ(FailureOf([&] { strike(formula); }), "unknown skill calculate : Formula");
    formula->Amount = 33;
    strike(formula);
    EXPECT_EQ(Lost(enemy), 33);
}

TEST_F(Hurt, DirectDamageHitsInOrderOfEntryAndDrawsNoAnswer) {
    const Unit hero = AddHero();
    const Unit first = AddEnemy({.Named = "A", .At = {{9, 5}}, .RES = 100});
    const Unit second = AddEnemy({.Named = "B", .Counters = true});
    HEAR(PrepareAttack), HEAR(CalculateAOE);
    Watch(&BattlePVE::AfterDamaged, [&](AttackerWrap*, TargetWrap& hit) { Note(hit.Target->ID); });
    // B is the main target and A only comes from the list, yet A is hit first because it entered
    // the battle first. RES 100 halves A's 40 to 20. B can counter, but the hero loses nothing,
    // and PrepareAttack is not raised.
    Battle().DirectDamage(hero, second, Warriors{first}, Damage::Magic, 40);
    EXPECT_EQ(Heard(), "A B");
    EXPECT_EQ(std::tuple(Lost(first), Lost(second), Lost(hero)), std::tuple(20, 40, 0));
    // Without a main target the same call raises CalculateAOE before the hit.
    Battle().DirectDamage(hero, nullptr, Warriors{first}, Damage::Magic, 40);
    EXPECT_EQ(Heard(), "CalculateAOE A");
}

TEST_F(Hurt, DirectDamageToTheFallenTakesOnlyTheirShield) {
    const Unit hero = AddHero();
    const Unit fallen = AddEnemy({.Named = "Fallen", .ES = 30});
    // A second enemy stays alive, so the death of the first does not leave its side empty.
    AddEnemy();
    Battle().Force2Die(fallen);
    HEAR(OnAddES), HEAR(OnAddHP);
    Watch(&BattlePVE::AfterDamaged, [&](AttackerWrap*, TargetWrap& hit) { Note(hit.Target->ID); });
    // The shield takes 30 of the 50. The other 20 are dropped: health is already 0, so neither
    // OnAddHP nor AfterDamaged may be heard.
    Battle().DirectDamage(hero, fallen, {}, Damage::Physic, 50);
    EXPECT_EQ(Heard(), "OnAddES Fallen");
    EXPECT_EQ(std::pair(fallen->ES, fallen->HP), std::pair(0, 0));
}

TEST_F(Hurt, AReflectionMeetsOnlyTheReceiversSide) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.ARM = 100});
    HEAR(CalculateAttackerMultis), HEAR(AfterDamaged), HEAR(OnWarriorReflectDamage);
    Battle().ReflectDamage(hero, enemy, Damage::Physic, 40);
    // The veto stops the second reflection's damage but not its announcement, so the loss stays at
    // the first one's 40 / 2 = 20 while the event is heard twice.
    Watch(&BattlePVE::BeforeCalReflectDamege, [](Warrior*, Warrior*, bool& can) { can = false; });
    Battle().ReflectDamage(hero, enemy, Damage::Physic, 40);
    EXPECT_EQ(Lost(enemy), 20);
    EXPECT_EQ(Heard(), "OnWarriorReflectDamage OnWarriorReflectDamage");
}

TEST_F(Hurt, ATickTakesItsShareOfMaximumHealthPerLayer) {
    struct Case {
        Damage Type;
        int ARM;
        Percents Multis, AddMultis;
        bool Heals;
        int HP, ES;
    };
    // The plain tick is 30 on a maximum of 200. ARM 25 cuts it to 24: 10 go to the shield and 14
    // to health, leaving 86. Chaos passes the shield: 30 x 1.5 x 1.2 = 54 leaves 46. A healing
    // tick ignores ARM and adds 30 x 1.5 = 45.
    const Case cases[] = {
        {Damage::Physic, 25, {}, {}, false, 86, 0},         {Damage::Magic, 25, {}, {}, false, 80, 0},
        {Damage::Chaos, 25, {50}, {10, 10}, false, 46, 10}, {Damage::Chaos, 0, {}, {-150}, false, 100, 10},
        {Damage::Physic, 25, {50}, {}, true, 145, 10},      {Damage::Physic, -100, {}, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Reset();
        const Unit enemy = AddEnemy({.HP = 100, .MaxHP = 200, .ES = 10});
        enemy->ARM = c.ARM;
        Watch(&BattlePVE::CalculateDotDamageMulti, [&](DotDamageDebuff*, Percents& multis, Percents& addMultis) {
            multis = c.Multis;
            addMultis = c.AddMultis;
        });
        Watch(&BattlePVE::ChangeBuffCalType, [&](Warrior*, DotDamageDebuff*, bool& heal) { heal = c.Heals; });
        auto* wound = Battle().Create<Sample::Wound>("SampleWound", enemy);
        wound->DamageType = c.Type;
        Battle().DotDamageByDebuff(wound);
        EXPECT_EQ(std::pair(enemy->HP, enemy->ES), std::pair(c.HP, c.ES));
    }
}

TEST_F(Hurt, ATickOfNothingIsStillAnnouncedButAHealingOneIsNot) {
    for (const bool heals : {false, true}) {
        SCOPED_TRACE(heals);
        Reset();
        // By the same share, a maximum of 6 gives 0.9, which is cut to 0, so health stays at 3
        // either way and only the announcements differ.
        const Unit enemy = AddEnemy({.HP = 3, .MaxHP = 6});
        Watch(&BattlePVE::ChangeBuffCalType, [&](Warrior*, DotDamageDebuff*, bool& heal) { heal = heals; });
        HEAR(OnDotDamageByDebuff), HEAR(AfterDotDamageByDebuff), HEAR(OnAddHP);
        Battle().DotDamageByDebuff(Battle().Create<Sample::Wound>("SampleWound", enemy));
        EXPECT_EQ(Heard(), heals ? "OnAddHP" : "OnDotDamageByDebuff AfterDotDamageByDebuff");
        EXPECT_EQ(enemy->HP, 3);
    }
}

TEST_F(Hurt, AWoundTicksInEachOfItsRoundsAndIsNamedAsTheCauseOfDeath) {
    AddHero();
    const Unit sturdy = AddEnemy();
    const Unit frail = AddEnemy({.HP = 200});
    Give(sturdy, "SampleWound");
    Give(frail, "SampleWound");
    Watch(&BattlePVE::AfterWarriorDead, [&](Warrior*, Warrior*, std::string_view why) { Note(std::string(why)); });
    EndTurn(3);
    EXPECT_EQ(Lost(sturdy), 300);
    // One note means one death: the frail enemy falls to its wound while the sturdy one outlives
    // the same ticks.
    EXPECT_EQ(Heard(), "SampleWound");
}

} // namespace
} // namespace Quorin

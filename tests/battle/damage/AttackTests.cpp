/*
 * Plays single attacks on small boards and checks who is hurt, by how much, and which battle hooks
 * run on the way. HEAR notes a hook by its name, and Watch lets a test observe or change what a
 * hook is given. The notes pile up until Heard() hands them over and empties them, while Lost
 * tells how much health a unit is missing. A hero and an enemy added without settings stand side
 * by side, and an ordinary hit between them takes 100.
 */
#include "battle/RulesTest.h"

namespace Quorin {
namespace {

class Attacks : public RulesTest {
protected:
    void Strike(Warrior* attacker, Warrior* target, const FlagSet& flags = {}, const FlagSet& flagsOnTargets = {}) {
        // The nullopt means that there is no list of further targets. An empty list is something
        // else: it cancels the attack.
        Battle().Attack(attacker, target, -1, -1, nullptr, std::nullopt, flags, flagsOnTargets);
    }
};

TEST_F(Attacks, HooksRunInOrder) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.ES = 30});
    HEAR(PrepareAttack), HEAR(TriggerPatternSkill), HEAR(BeforeAttack), HEAR(BeforeAttackTargetEnsure);
    HEAR(AfterAttackTargetEnsure), HEAR(AttackAddMultiOrFlag), HEAR(BeforeAttackThenAssaultAttackCheck);
    HEAR(AfterGetNormalAttackDamage), HEAR(ExtraBasicDamageByAttack), HEAR(AfterCalculateBasicDamage);
    HEAR(ExtraBasicDamage), HEAR(BeforeCalculateDamageAddFlags), HEAR(BeforeCalculateDamageCrit);
    HEAR(AfterCalculateDamageCrit), HEAR(CalculateAttackerMultis), HEAR(CalculateAttackerMultisBySkill);
    HEAR(CalculateTargetMultis), HEAR(CalculateArmAndResAddScale), HEAR(BeforeCalculateDamageFinal);
    HEAR(AfterCalculateDamage), HEAR(AfterCalculateDamageFinal), HEAR(DamageTrans), HEAR(BeforeCalculateDhpAndDes);
    HEAR(BeforeCalculateDhpAndDesWhetherAttack), HEAR(OnAttack), HEAR(OnAddES), HEAR(OnAddHP), HEAR(AfterDamaged);
    HEAR(AfterSkillDamage), HEAR(PrepareKnockBack), HEAR(BeforeKnockBack), HEAR(OnKnockBack), HEAR(AfterKnockBack);
    HEAR(AttackEffectAddBuff), HEAR(AttackEffectAct), HEAR(AfterAttack), HEAR(AfterAfterAttack), HEAR(OnAfterAttack);
    HEAR(AfterAttackAll);
    // The two flags and the shield give the critical, knock-back and shield stages something to
    // do.
    Strike(hero, enemy, {Flag::CriticalAttack}, {Flag::KnockBack});
    EXPECT_EQ(Heard(),
              "PrepareAttack TriggerPatternSkill BeforeAttack BeforeAttackTargetEnsure AfterAttackTargetEnsure "
              "AttackAddMultiOrFlag BeforeAttackThenAssaultAttackCheck AfterGetNormalAttackDamage "
              "ExtraBasicDamageByAttack AfterCalculateBasicDamage ExtraBasicDamage BeforeCalculateDamageAddFlags "
              "BeforeCalculateDamageCrit AfterCalculateDamageCrit CalculateAttackerMultis "
              "CalculateAttackerMultisBySkill CalculateTargetMultis CalculateArmAndResAddScale "
              "BeforeCalculateDamageFinal AfterCalculateDamage AfterCalculateDamageFinal DamageTrans "
              "BeforeCalculateDhpAndDes BeforeCalculateDhpAndDesWhetherAttack OnAttack OnAddES OnAddHP AfterDamaged "
              "AfterSkillDamage PrepareKnockBack BeforeKnockBack OnKnockBack AfterKnockBack AttackEffectAddBuff "
              "AttackEffectAct AfterAttack AfterAfterAttack OnAfterAttack AfterAttackAll");
    // The critical hit turns 100 into 150, and the shield absorbs 30 of it.
    EXPECT_EQ(Lost(enemy), 120);
}

TEST_F(Attacks, WhatStopsAnAttackAndWhatOverridesThat) {
    enum Hindrance { None, Acted, Controlled, Distant, Replaced, CancelledLate };
    struct Case {
        Hindrance When;
        FlagSet Flags;
        bool Lands;
    };
    // ExtraAttack gets past having acted, a pattern skill that takes over and a late cancel, but
    // not past control or a CancelAttack that was given with the attack itself.
    const Case cases[] = {
        {None, {}, true},
        {None, {Flag::CancelAttack, Flag::ExtraAttack}, false},
        {Acted, {}, false},
        {Acted, {Flag::ExtraAttack}, true},
        {Controlled, {Flag::ExtraAttack}, false},
        {Distant, {}, false},
        {Distant, {Flag::IgnoreAttackRange}, true},
        {Replaced, {}, false},
        {Replaced, {Flag::ExtraAttack}, true},
        {CancelledLate, {}, false},
        {CancelledLate, {Flag::ExtraAttack}, true},
    };
    for (const Case& c : cases) {
        Reset();
        const Unit hero = AddHero();
        const Unit enemy = AddEnemy({.At = {{c.When == Distant ? 4 : 3, 1}}});
        hero->ActionDone = c.When == Acted;
        if (c.When == Controlled) Battle().GiveBuff("SampleControl", hero);
        // Replaced lets a pattern skill claim the attack, and CancelledLate adds CancelAttack from
        // inside the hook, when the attack is already under way.
        Watch(&BattlePVE::TriggerPatternSkill,
              [&](AttackerWrap& atker, TargetWrap*, TargetList&, Skill*, bool& trigger) {
                  trigger = c.When == Replaced;
                  if (c.When == CancelledLate) Battle().FlagAttacker(atker, Flag::CancelAttack);
              });
        Strike(hero, enemy, c.Flags);
        EXPECT_EQ(Lost(enemy), c.Lands ? 100 : 0) << "case " << &c - cases;
    }
}

TEST_F(Attacks, AnExtraAttackWhoseTargetAPatternSkillKilledJustEnds) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    // Another enemy, so that the kill does not leave that side empty.
    AddEnemy();
    Watch(&BattlePVE::TriggerPatternSkill, [&] { Battle().Force2Die(enemy); });
    HEAR(BeforeAttack);
    Strike(hero, enemy, {Flag::ExtraAttack});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Attacks, ASkillStrikesWithItsOwnRangeAndNumbers) {
    const Unit hero = AddHero({.POW = 20, .Skills = {"SampleBolt"}});
    const Unit atTwo = AddEnemy({.At = {{4, 1}}});
    const Unit atThree = AddEnemy({.At = {{5, 1}}, .ARM = 900, .RES = 100});
    CastAt(hero, atTwo);
    Ready(hero);
    CastAt(hero, atThree);
    // The bolt misses at two cells and lands at three, whatever the hero's own range. Its 100
    // damage is halved by 100 RES, and the 900 armour plays no part.
    EXPECT_EQ(Lost(atTwo), 0);
    EXPECT_EQ(Lost(atThree), (10 + 50 + 40) / 2);
}

TEST_F(Attacks, AdditionalTargetsAreHitInOrderOfEntryAndAnEmptyListCancels) {
    const Unit hero = AddHero();
    const Unit first = AddEnemy({.Named = "A", .At = {{9, 5}}});
    const Unit second = AddEnemy({.Named = "B"});
    const Unit dead = AddEnemy({.Named = "C"});
    Battle().Force2Die(dead);
    Watch(&BattlePVE::AfterDamaged, [&](AttackerWrap*, TargetWrap& hit) { Note(hit.Target->ID); });

    // Neither an empty list nor one that holds just a dead unit falls back on the second enemy,
    // although it is passed as the main target.
    Battle().Attack(hero, second, 3, 1, nullptr, Targets{});
    Battle().Attack(hero, second, 3, 1, nullptr, Targets{{dead}});
    EXPECT_EQ(Heard(), "");
    // Listed last, the first enemy is still hit first, because it joined the battle first, and it
    // is hit in the far corner, out of the hero's range. Execute kills nobody here, as there is no
    // main target.
    Battle().AttackAll(hero, Targets{{second}, {dead}, {first}}, nullptr, {Flag::Execute});
    EXPECT_EQ(Heard(), "A B");
    EXPECT_EQ(Lost(second), 100);

    // A target slipped in by a hook is also hit in order of entry, ahead of the main one. Execute
    // kills the main target alone; the added one takes its second ordinary 100.
    Watch(&BattlePVE::BeforeAttack, [&](AttackerWrap&, TargetWrap*, TargetList& more) { more.emplace_back(first); });
    Strike(hero, second, {Flag::Execute});
    EXPECT_EQ(Heard(), "A B");
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(Lost(first), 200);
}

TEST_F(Attacks, AUnitListedTwiceTakesTheSecondHitOnWhatIsLeftOfItsShield) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.ES = 150});
    // The first hit takes the shield from 150 to 50; the second uses up those 50 and takes 50
    // health.
    Battle().AttackAll(hero, Targets{{enemy}, {enemy}}, nullptr);
    EXPECT_EQ(std::pair(enemy->ES, Lost(enemy)), std::pair(0, 50));
}

TEST_F(Attacks, TransferredDamageIsAppliedAfterTheTargets) {
    const Unit hero = AddHero();
    const Unit guard = AddEnemy({.Named = "Guard", .At = {{9, 5}}});
    const Unit first = AddEnemy({.Named = "A"});
    const Unit second = AddEnemy({.Named = "B"});
    // Runs once per target, with sum holding what earlier targets have passed on: 0 for the first,
    // -30 for the second. The 30 is taken off the hit as well as given to the guard, so the total
    // stays 100.
    Watch(&BattlePVE::DamageTrans,
          [&](std::optional<TargetWrap>& transfer, TargetWrap& hit, AttackerWrap&, Skill*, Damage, int, int sum) {
              Note(std::to_string(sum));
              hit.Damages.TrueDamage.Physic -= 30;
              transfer.emplace(guard).dhp = -30;
          });
    Watch(&BattlePVE::AfterSkillDamage,
          [&](AttackerWrap&, TargetWrap& hit, Skill*, int damage) { Note(hit.Target->ID + std::to_string(damage)); });
    Battle().AttackAll(hero, Targets{{first}, {second}}, nullptr);
    // Both transfers wait until the last target is dealt with, though the guard joined the battle
    // first, and they arrive as two separate losses of 30.
    EXPECT_EQ(Heard(), "0 -30 A70 B70 Guard30 Guard30");
    EXPECT_EQ(Lost(guard), 60);
}

TEST_F(Attacks, ARefusedFlagHasNoEffect) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    // The flag is refused for the attacker and for the target alike; a critical hit would have
    // taken 150.
    Watch(&BattlePVE::BeforeAddFlagCheck,
          [](AttackerWrap&, TargetWrap*, Flag flag, bool& canAdd) { canAdd = flag != Flag::CriticalAttack; });
    Strike(hero, enemy, {Flag::CriticalAttack}, {Flag::CriticalAttack});
    EXPECT_EQ(Lost(enemy), 100);
}

TEST_F(Attacks, TheTargetStrikesBackOnceAtHalfStrengthUnlessItIsAnAssault) {
    struct Case {
        int X;
        bool Counters;
        std::string Status;
        FlagSet Flags;
        bool Assault;
    };
    // An attack is an assault when the target cannot answer it: it does not counter, stands 2
    // cells off where only the hero's range reaches, is controlled or blind, or the attack
    // suppresses the counter.
    const Case cases[] = {{3, true, "", {}, false},     {3, false, "", {}, true},
                          {4, true, "", {}, true},      {3, true, "SampleControl", {}, true},
                          {3, true, "Blind", {}, true}, {3, true, "", {Flag::SuppressCounterAttack}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Reset();
        const Unit hero = AddHero({.Range = Distances{1, 2}, .Counters = true});
        const Unit enemy = AddEnemy({.At = {{c.X, 1}}, .Counters = c.Counters});
        // Having acted already does not keep a unit from striking back.
        enemy->ActionDone = true;
        if (!c.Status.empty()) Battle().GiveBuff(c.Status, enemy);
        Watch(&BattlePVE::BeforeAttackThenAssaultAttackCheck,
              [&](AttackerWrap&, TargetWrap*, Skill*, bool assault) { Note(assault ? "assault" : "fair"); });
        Strike(hero, enemy, c.Flags);
        // The counter goes through the same check as the attack, hence the second note. The hero
        // counters too, but a third note would mean that it had answered the counter.
        EXPECT_EQ(Heard(), c.Assault ? "assault" : "fair fair");
        EXPECT_EQ(std::pair(Lost(hero), Lost(enemy)), std::pair(c.Assault ? 0 : 50, 100));
    }
}

TEST_F(Attacks, ARangeFreeCounterOfTheTargetsTeamMakesADistantAttackNoAssault) {
    struct LongReach final : BattleBuff, IRangeFreeCounter {
        using BattleBuff::BattleBuff;
        int CounteringTeam() const override { return Teams::Player; }
    };
    const Unit hero = AddHero({.Counters = true});
    const Unit enemy = AddEnemy({.At = {{9, 5}}, .Counters = true});
    Battle().AddBuff(Battle().Make<LongReach>(Battle()));
    const TargetWrap onHero(hero), onEnemy(enemy);
    // The buff serves the Player team alone. The hero can answer across the board, so the enemy's
    // attack is fair, while the enemy still cannot answer the hero's.
    EXPECT_FALSE(Battle().CheckAssaultAttack({.Attacker = enemy}, &onHero, nullptr));
    EXPECT_TRUE(Battle().CheckAssaultAttack({.Attacker = hero}, &onEnemy, nullptr));
}

TEST_F(Attacks, AKnockBackNeedsAnAdjacentAttackerAndRoomBehind) {
    struct Case {
        Cell Attacker, Target;
        std::function<void()> Arrange;
        Cell EndsAt;
    };
    const auto nothing = [] {};
    // The push goes one cell straight away from the attacker: from (3, 2) it sends (3, 1) to (3,
    // 0). The target stays where it is if the attacker is not adjacent, if the cell behind is off
    // the board, taken or high land, or if CanKnockBack refuses.
    const Case cases[] = {
        {{2, 1}, {3, 1}, nothing, {4, 1}},
        {{3, 2}, {3, 1}, nothing, {3, 0}},
        {{1, 1}, {3, 1}, nothing, {3, 1}},
        {{8, 1}, {9, 1}, nothing, {9, 1}},
        {{2, 1},
         {3, 1},
         [&] {
             AddEnemy({.At = {{4, 1}}});
         },
         {3, 1}},
        {{2, 1},
         {3, 1},
         [&] {
             SetTile({4, 1}, TileType::HighLand);
         },
         {3, 1}},
        {{2, 1}, {3, 1}, [&] { Rig(&BattlePVE::CanKnockBack, [](Warrior*, bool& can) { can = false; }); }, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Reset();
        const Unit hero = AddHero({.At = c.Attacker});
        const Unit enemy = AddEnemy({.At = c.Target});
        c.Arrange();
        enemy->MovingPath = {0, 0}; // what is left of its own last walk
        HEAR(KnockBackCancelled);
        Battle().Knockback(enemy, hero, nullptr);
        EXPECT_EQ(enemy->Pos(), c.EndsAt);
        EXPECT_EQ(Heard(), c.EndsAt == c.Target ? "KnockBackCancelled" : "");
    }
}

TEST_F(Attacks, ABossPushesFromItsNearestCellAndIsNeverPushed) {
    const Unit boss = AddBoss({.At = {{5, 3}}});
    const Unit hero = AddHero({.At = {{7, 2}}});
    Battle().Knockback(boss, hero, nullptr);
    // From the boss's own position the hero is two columns and a row away, too far for a push. It
    // is pushed because the nearest cell that the boss covers is what counts.
    Battle().Knockback(hero, boss, nullptr);
    EXPECT_EQ(boss->Pos(), (Cell{5, 3}));
    EXPECT_EQ(hero->Pos(), (Cell{8, 2}));
}

TEST_F(Attacks, ThePreviewReportsOnlyAMainTargetAndHurtsNobody) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy({.ARM = 25});
    const auto note = [&](int damage) { Note(std::to_string(damage)); };
    // With no main target, the enemy is merely an additional one and nothing is reported.
    Battle().SimulateAttackingDamage(hero, nullptr, Warriors{enemy}, nullptr, note);
    // A critical 150 against 25 armour leaves 150 * 100 / 125 = 120.
    Battle().SimulateAttackingDamage(hero, enemy, {}, nullptr, note, {Flag::CriticalAttack});
    EXPECT_EQ(Heard(), "120");
    EXPECT_EQ(Lost(enemy), 0);
}

} // namespace
} // namespace Quorin

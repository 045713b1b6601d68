/*
 * Exercises how buffs are given, stacked, refused, replaced, counted down and removed in a battle.
 * A test sets up units through the fixture, registers handlers on battle hooks, acts, and then
 * compares the recorded notes with an expected string. Reading the notes with Heard() also empties
 * them, so an expectation covers just what happened since the previous reading. Handlers stay
 * registered until Reset() or the end of the test, so the order of Watch and HEAR calls relative
 * to the actions matters.
 */
#include "battle/RulesTest.h"

namespace Quorin {
namespace {

using Buffs = RulesTest;

TEST_F(Buffs, AddingAHeldIDStacksOntoTheHeldBuff) {
    const Unit hero = AddHero();
    // This first gift comes before the handlers are registered, so it adds nothing to the
    // announcements counted below.
    auto* held = As<Sample::Stacking>(Give(hero, "SampleStacking"));
    std::vector<Buff*> announced;
    const auto announce = [&](Buff* buff) { announced.push_back(buff); };
    Watch(&BattlePVE::OnBuffAttached, announce);
    Watch(&BattlePVE::AfterBuffAttached, announce);
    Watch(&BattlePVE::AfterAddBuff, announce);

    struct Case {
        int Rounds, ExpectedRounds, ExpectedLayers;
    };
    // A repeated gift does not simply add up. One gift is worth two layers, so the second makes 4,
    // and the third stops at 5 instead of 6. The rounds are bounded too: a gift of five rounds on
    // top of 2 leaves 3, not 7.
    for (const auto& [rounds, expectedRounds, expectedLayers] : {Case{1, 2, 4}, Case{5, 3, 5}}) {
        Tune("SampleStacking", {{"RoundNum", rounds}});
        EXPECT_EQ(Give(hero, "SampleStacking"), held);
        EXPECT_EQ(held->RoundNum, expectedRounds);
        EXPECT_EQ(held->Layers(), expectedLayers);
    }
    // Two repeated gifts times three hooks make six calls, and they pass the held buff, not the
    // newly created one. Attachments stays at 1 because stacking updates the held buff without
    // attaching it again.
    EXPECT_THAT(announced, testing::AllOf(testing::SizeIs(6), testing::Each(held)));
    EXPECT_EQ(held->Attachments, 1);
    EXPECT_EQ(held->Updates, 2);
}

TEST_F(Buffs, HooksRunInOrderAndARefusalStopsThem) {
    const Unit hero = AddHero();
    // The hooks are registered in the reverse of the order they should fire in, so the expected
    // string can't come from the order of registration.
    HEAR(AfterAddBuff), HEAR(AfterBuffAttached), HEAR(OnBuffAttached), HEAR(BeforeBuffAttached), HEAR(BeforeAddBuff);
    HEAR(ReadyAddBuff), HEAR(PrepareAddBuffIfResisted), HEAR(PrepareAddBuffIfImmuned), HEAR(BeforePrepareAddBuff);
    HEAR(AfterBuffRemoved), HEAR(OnBuffRemoved), HEAR(BeforeBuffRemoved);

    Buff* mark = Battle().GiveBuff("SampleMark", hero);
    EXPECT_EQ(Heard(),
              "BeforePrepareAddBuff PrepareAddBuffIfImmuned PrepareAddBuffIfResisted ReadyAddBuff "
              "BeforeAddBuff BeforeBuffAttached OnBuffAttached AfterBuffAttached AfterAddBuff");
    // Removal goes by the object, not by its ID: a second SampleMark that was never attached gets
    // no further than the first hook, and the attached one can still be removed afterwards.
    Battle().RemoveBuff(Battle().Create("SampleMark", hero));
    EXPECT_EQ(Heard(), "BeforeBuffRemoved");
    Battle().RemoveBuff(mark);
    EXPECT_EQ(Heard(), "BeforeBuffRemoved OnBuffRemoved AfterBuffRemoved");

    // The listener registered earlier still notes the immunity hook itself, but nothing after it
    // runs, from the resistance hook onwards.
    Watch(&BattlePVE::PrepareAddBuffIfImmuned, [](Buff*, Warrior*, bool& cancel) { cancel = true; });
    Battle().GiveBuff("SampleMark", hero);
    EXPECT_EQ(Heard(), "BeforePrepareAddBuff PrepareAddBuffIfImmuned");
    EXPECT_FALSE(Has(hero, "SampleMark"));
}

TEST_F(Buffs, TheDeadTakeOnlyWhatTheyAreBornWith) {
    const Unit hero = AddHero({.Named = "Ghost", .HP = 0});
    HEAR(OnBuffAttached), HEAR(AfterAddBuff);
    const CapturedLog log;
    Battle().GiveBuff("SampleMark", hero);
    EXPECT_THAT(log.Messages, testing::ElementsAre("target Ghost hp <= 0 , add buff SampleMark"));
    EXPECT_EQ(Heard(), "");
    // The same buff given as a skill gets past the check on health, yet it reaches AfterAddBuff
    // without OnBuffAttached being heard.
    hero->AddSkill(Battle().Create("SampleMark", hero));
    EXPECT_EQ(Heard(), "AfterAddBuff");
}

TEST_F(Buffs, AHandlerMayReplaceTheBuffButNotDropIt) {
    const Unit hero = AddHero();
    Buff* replacement = Battle().Create("SampleMark", hero);
    // The handler gets the buff pointer by reference. The exchange hands over the mark on the
    // first gift and leaves null behind, so the second gift meets a null and must fail.
    Watch(&BattlePVE::ReadyAddBuff, [&](Buff*& buff) { buff = std::exchange(replacement, nullptr); });
    Battle().GiveBuff("SampleControl", hero);
    EXPECT_TRUE(Has(hero, "SampleMark"));
    EXPECT_FALSE(hero->IsControled());
    EXPECT_EQ(FailureOf([&] { Battle().GiveBuff("SampleControl", hero); }), "a buff was replaced with a null");
}

TEST_F(Buffs, AGroundBuffAttachesOnceAndStopsListeningWhenRemoved) {
    auto* timer = Battle().Make<CountDownBuff>(Teams::Bookkeeping);
    timer->ID = "Timer";
    timer->RoundNum = 2;
    Battle().AddBuff(timer);
    EXPECT_EQ(FailureOf([&] { Battle().AddBuff(timer); }), "buff Timer already attached to ground");
    AddHero();
    // Three turns are ended for a timer of two rounds. If it went on listening after its removal,
    // the third could still change the count.
    EndTurn(3);
    EXPECT_EQ(timer->RoundNum, 0);
    EXPECT_THAT(Battle().GroundBuffs, testing::Not(testing::Contains(timer)));
    EXPECT_EQ(FailureOf([&] { Battle().RemoveBuff(Battle().GroundBuffs.front()); }), "not implemented yet");
}

TEST_F(Buffs, AStatusCountsOnlyItsOwnersTurns) {
    const Unit hero = AddHero();
    const Unit enemy = AddEnemy();
    Give(hero, "SampleControl");
    Give(enemy, "SampleControl");
    // The probe runs before the enemy's turn is counted as done. In the first round the hero's
    // status has already ended with the hero's own turn while the enemy's still holds; by the
    // second round both are free.
    Watch(&BattlePVE::BeforeActionDone, [&](int team) {
        if (team == Teams::Enemy) Note(fmt::format("hero:{} enemy:{}", hero->CanAttack(), enemy->CanAttack()));
    });
    EndTurn(2);
    EXPECT_EQ(Heard(), "hero:true enemy:false hero:true enemy:true");
}

TEST_F(Buffs, TheLastRoundEndsWithTheOwnersTurnAndNoneLeftEndsItToo) {
    for (const int rounds : {1, 0}) {
        // A new battle drops the handler of the previous pass, which would otherwise add its notes
        // a second time.
        Reset();
        AddHero();
        const Unit enemy = AddEnemy();
        Tune("SampleControl", {{"RoundNum", rounds}});
        Give(enemy, "SampleControl");
        Watch(&BattlePVE::AfterActionDone, [&](int team) {
            // The bookkeeping team takes turns through the same hook, so it is filtered out. The
            // player's turn leaves the enemy's count as it was, and the enemy's own turn ends it
            // at 0, also when it started at 0.
            if (team != Teams::Bookkeeping) Note(fmt::format("{}:{}", team, Rounds(enemy, "SampleControl")));
        });
        EndTurn();
        EXPECT_EQ(Heard(), fmt::format("1:{} 2:0", rounds)) << rounds;
        EXPECT_FALSE(Has(enemy, "SampleControl")) << rounds;
    }
}

TEST_F(Buffs, ResistingIsNotImmunityAndBossesCannotBeControlled) {
    const Unit enemy = AddEnemy({.At = {{0, 0}}});
    const auto refuse = [](Buff*, Warrior*, bool& cancel) { cancel = true; };
    const auto simulate = [&] { return Battle().SimulateAddBuff(Battle().Create("SampleControl", enemy)); };
    using Answer = Quorin::Battle::SimAddBuffResult;

    BossNpc* boss = AddBoss();
    EXPECT_FALSE(boss->CanBeControled("SampleControl"));
    EXPECT_FALSE(AddPart(boss, 0, 0)->CanBeControled("SampleControl"));
    EXPECT_EQ(simulate(), Answer::Add);
    Watch(&BattlePVE::SimPrepareAddBuffIfResisted, refuse);
    EXPECT_EQ(simulate(), Answer::Resisted);
    EXPECT_TRUE(enemy->CanBeControled("SampleControl"));
    // Both refusals are now in place and immunity is the answer given, since it is asked before
    // resistance. It also makes CanBeControled false, which resistance alone does not.
    Watch(&BattlePVE::SimPrepareAddBuffIfImmuned, refuse);
    EXPECT_EQ(simulate(), Answer::Immuned);
    EXPECT_FALSE(enemy->CanBeControled("SampleControl"));
}

} // namespace
} // namespace Quorin

/*
 * Checks the order of turns and their hooks, the marks that turns set and clear, the built-in
 * rules, and what a finished battle reports. A round runs through the bookkeeping team, the player
 * and the enemy, in that order, and one EndTurn() from the player carries on until the player is
 * next again. The outcome tests then wipe out one team and inspect the result handed to
 * OnBattleResult.
 */
#include "battle/RulesTest.h"
#include "battle/pve/CardRules.h"
#include "battle/rules/TurnRules.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using Turns = RulesTest;

TEST_F(Turns, OneOperationRunsUpToThePlayersNextTurn) {
    AddHero();
    AddEnemy();
    Watch(&BattlePVE::OnNextRoundStarted, [&](int team) { Note(fmt::format("{}:{}", Battle().RoundNum, team)); });
    Begin();
    EXPECT_EQ(Heard(), "1:0 1:1");
    EndTurn();
    // The round number goes up as the bookkeeping team's turn starts, so the enemy still plays in
    // round 1. Ending a turn for team 2 while the player is next throws.
    EXPECT_EQ(Heard(), "1:2 2:0 2:1");
    EXPECT_EQ(FailureOf([&] { Battle().ActionDone(2); }),
              "the player at pos:0 is not the next player, current seq : 1, 2, ");
}

TEST_F(Turns, HooksAndAIsRunInOrder) {
    AddHero();
    const Unit enemy = AddEnemy();
    Begin();
    // The AI has two halves: the first runs before PreActionDone, and the second after
    // OnActionDone but before the acted marks are reset.
    enemy->AI = std::make_unique<WarriorAI>(WarriorAI{enemy, [&] { Note("first"); }, [&] { Note("last"); }});
    Battle().ResetWarriorAI(enemy);
    const auto hear = [&](auto hook, std::string name) {
        Watch(hook, [this, name](int team) {
            // These hooks fire for other teams as well, so just the enemy's turn is noted.
            // Registration runs in the reverse of the expected order, which keeps it from
            // producing that order by itself.
            if (team == Teams::Enemy) Note(name);
        });
    };
    hear(&BattlePVE::AfterActionDone, "after");
    hear(&BattlePVE::ResetActionDone, "reset");
    hear(&BattlePVE::OnActionDone, "on");
    hear(&BattlePVE::BeforeActionDone, "before");
    hear(&BattlePVE::PreActionDone, "pre");
    hear(&BattlePVE::BeforeStartNextRoundChanneling, "channel");
    hear(&BattlePVE::BeforeStartNextRound3, "3");
    hear(&BattlePVE::OnNextRoundStarted, "started");
    hear(&BattlePVE::BeforeStartNextRound2, "2");
    hear(&BattlePVE::StartNextRoundGenCard, "cards");
    hear(&BattlePVE::BeforeStartNextRound1, "1");
    EndTurn();
    EXPECT_EQ(Heard(), "1 cards 2 started 3 channel first pre before on last reset after");
}

TEST_F(Turns, AFinishInsideATurnStartStillFiresItsHooksButEndsTheTurns) {
    AddHero();
    AddEnemy();
    Begin();
    Rig(&BattlePVE::BeforeStartNextRound1, [&] { Battle().KillAll(Teams::Enemy); });
    HEAR(BeforeBattleEnd), HEAR(OnBattleResult), HEAR(BeforeStartNextRoundChanneling), HEAR(AfterStartNextRound);
    EndTurn();
    // The turn start that was under way goes on to its channeling hook although the battle is
    // over, but AfterStartNextRound is not reached and no other turn begins. Asking again whether
    // it is finished does not fire the end hooks a second time.
    EXPECT_EQ(Heard(), "BeforeBattleEnd OnBattleResult BeforeStartNextRoundChanneling");
    EXPECT_TRUE(Battle().CheckFinished());
    EXPECT_EQ(Heard(), "");
}

TEST_F(Turns, TheActedMarkLastsUntilTheTeamsTurnEndsAndSkipsTheRemoved) {
    const Unit hero = AddHero();
    const Unit gone = AddHero();
    Idle(hero);
    EXPECT_FALSE(hero->CanAttack());
    EndTurn();
    EXPECT_TRUE(hero->CanAttack());

    Battle().RemoveWarrior(gone);
    HEAR(PreWarriorActionDoneState), HEAR(AfterSetWarriorActionDoneState_WhetherDie);
    // For a removed unit the hook that could change the mark is skipped and the mark stays false,
    // but the later hook still fires.
    Battle().SetWarriorActionDoneState(gone, true);
    EXPECT_EQ(Heard(), "AfterSetWarriorActionDoneState_WhetherDie");
    EXPECT_FALSE(gone->ActionDone);

    // The hook gets the mark by reference, so a handler can keep a unit ready after its attack.
    Rig(&BattlePVE::PreWarriorActionDoneState, [](Warrior*, bool& done) { done = false; });
    Battle().FinishAttack(hero);
    EXPECT_FALSE(hero->ActionDone);
}

TEST_F(Turns, TheBuiltInRulesComeFirstInTheirOrderAndNoneCanBeRemoved) {
    for (std::size_t rule = 0; rule < 5; ++rule) {
        Reset();
        // The list is taken after Reset so that it belongs to the new battle. Its size is asserted
        // before the first five entries are read, because further ground buffs may follow but
        // fewer must stop the test.
        const std::vector<Buff*>& rules = Battle().GroundBuffs;
        ASSERT_GE(rules.size(), 5u);
        EXPECT_TRUE(Is<ResetES>(rules[0]) && Is<ResetActionFlag>(rules[1]) && Is<DisassembleCards>(rules[2]) &&
                    Is<GenCards>(rules[3]) && Is<StashedCardsNum>(rules[4]));
        EXPECT_EQ(FailureOf([&] { Battle().RemoveBuff(rules[rule]); }), "not implemented yet") << rule;
    }
}

class Outcomes : public RulesTest {
protected:
    // Kills a whole team and returns the outcome reported for it. Call it once per battle: the
    // handler writes to a local that lives only until the return.
    BattleOutcome AfterKilling(int team) {
        BattleOutcome result;
        Watch(&BattlePVE::OnBattleResult, [&](const BattleOutcome& outcome) { result = outcome; });
        Battle().KillAll(team);
        return result;
    }
};

TEST_F(Outcomes, HealthIsRoundedUpAndSecondLivesCount) {
    AddHero({.HP = 1, .MaxHP = 300});
    const Unit enoch = AddHero({.Named = "Enoch"});
    AddHero({.Named = "IronKayle", .HP = 10});
    const Unit ansel = AddHero({.Named = "Ansel", .HP = 10});
    AddAlly({.Named = "EnochCoffin", .HP = 40, .MaxHP = 100});
    AddEnemy();
    Battle().GiveBuff("ImmortalBarriering", ansel);
    Battle().Force2Die(enoch);
    const BattleOutcome outcome = AfterKilling(Teams::Enemy);
    EXPECT_EQ(outcome.Result, WinInfo::Win);
    // 1 of 300 is a third of a percent and rounds up to 1. Enoch is dead, so his coffin's 40 of
    // 100 stands for him. IronKayle and Ansel, both alive with 10 health, report 100: he without a
    // last rune, and Ansel through the barrier buff.
    EXPECT_THAT(outcome.HeroHPPercent, ElementsAre(1, 40, 100, 100));
}

TEST_F(Outcomes, AFallenHeroWithNothingLeftBehindReportsNothing) {
    const Unit fallen = AddHero();
    const Unit enoch = AddHero({.Named = "Enoch"});
    const Unit ironKayle = AddHero({.Named = "IronKayle"});
    AddHero({.HP = 999});
    AddEnemy();
    for (const Unit& hero : {fallen, enoch, ironKayle}) Battle().Force2Die(hero);
    // With no coffin or other second life on the map the fallen report 0. The survivor's 999 of
    // 1000 is 99.9 percent and rounds up to 100.
    EXPECT_THAT(AfterKilling(Teams::Enemy).HeroHPPercent, ElementsAre(0, 0, 0, 100));
}

TEST_F(Outcomes, IronKayleWithHisLastRuneReportsHimselfAlsoOnceHeHasGone) {
    struct LastRune final : Rune {
        LastRune() : Rune(3) {}
        void OnPreparingBattle() override {}
        void OnUndoEffect() override {}
    };
    // Registered once, ahead of the loop, since the class registry outlasts Reset.
    Classes().Runes.Add<LastRune>("SampleLastRune");
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        Reset();
        const Unit ironKayle = AddHero({.Named = "IronKayle", .HP = 40, .MaxHP = 100, .Runes = {"SampleLastRune"}});
        AddHero();
        // Kayle's 50 percent must not show up: with the last rune the report is IronKayle's own,
        // 40 if he escaped and 0 if he died.
        AddAlly({.Named = "Kayle", .HP = 50, .MaxHP = 100});
        AddEnemy();
        if (dies) {
            Battle().Force2Die(ironKayle);
        } else {
            Battle().RemoveWarrior(ironKayle, Reason::Escaped);
        }
        EXPECT_EQ(AfterKilling(Teams::Enemy).HeroHPPercent[0], dies ? 0 : 40);
    }
}

TEST_F(Outcomes, OnlyALostBossBattleKeepsTheBossesHealth) {
    for (const int loser : {Teams::Player, Teams::Enemy}) {
        Reset({.Type = "Boss"});
        AddHero();
        BossNpc* boss = AddBoss({.Named = "Wyrm", .HP = 700});
        AddPart(boss, 0, 0);
        boss->State = "Calm";
        boss->BossStates = {{"Calm", 700}};
        const BattleOutcome outcome = AfterKilling(loser);
        const bool lost = loser == Teams::Player;
        EXPECT_EQ(outcome.BattleType, "Boss");
        // When the player loses, the boss and its part are both listed by name with the health
        // they have left. After a win the table is empty, and so are the recorded states.
        EXPECT_EQ(outcome.BossHp, (lost ? Table<int>{{"Wyrm", 700}, {"Part0", 300}} : Table<int>{}));
        EXPECT_EQ(outcome.BossStatesHp.Count(), lost ? 1 : 0);
    }
}

TEST_F(Outcomes, DeathsAndTheWipeAreReportedOnce) {
    struct Tally : BattleObserver {
        std::string Log;
        void CheckOnWarriorDie(Quorin::Battle&, Warrior* unit) override { Log += "die" + unit->ID + " "; }
        void CheckHeroDie(Hero* hero) override { Log += "lost" + hero->ID + " "; }
        void AllHeroesDead() override { Log += "wipe "; }
    } tally;
    Reset({.Observer = &tally});
    AddHero({.Named = "A"});
    AddHero({.Named = "B"});
    AddEnemy();
    EXPECT_EQ(AfterKilling(Teams::Player).Result, WinInfo::AllDead);
    // For A the death comes before the loss. For the last hero, the loss and the wipe are reported
    // before the death, and each message appears once.
    EXPECT_EQ(tally.Log, "dieA lostA lostB wipe dieB ");
}

} // namespace
} // namespace Quorin

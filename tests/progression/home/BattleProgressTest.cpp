/*
 * Plays small battles and checks what the client's progress observer makes of them, as counts of
 * tracked task objectives and as achievements reached. Restart ties the three parts together: the
 * field gets the observer, the observer learns of the battle, and the counts that last one battle
 * are cleared. The skills at the top do nothing when they act, so only the counting can show. The
 * last tests play whole battles with undo, where an event must not count twice and both ways of
 * going back must leave the same counts.
 */
#include <fmt/ranges.h>

#include "HomeBaseTest.h"
#include "battle/frames/ISkillWithAuraOfDoom.h"
#include "battle/messages/RunningBattle.h"
#include "progression/achievements/TrackedAchievements.h"
#include "skills/bosses/BossChannels.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using enum InteractType;

// Matches on two ES cards and is also an aura skill, so one use can count for two objectives.
class Meditation final : public PatternSkill, public ISkillWithAuraOfDoom {
public:
    explicit Meditation(Warrior* owner) : PatternSkill(owner), ISkillWithAuraOfDoom{true} {}
    CardPattern CardsPattern() const override { return {"ES", "ES"}; }
    void WhenPatternMatched() override {}
};

// Has the same pattern as Meditation but acts on an attack's target, so it is tested with an
// attack instead of a walk.
class Ambush final : public PatternSkillWithAttackTarget {
public:
    using PatternSkillWithAttackTarget::PatternSkillWithAttackTarget;
    CardPattern CardsPattern() const override { return {"ES", "ES"}; }
    void FireOn(Warrior*, int, int) override {}
};

class Chant final : public Channeling {
public:
    explicit Chant(Warrior* owner) : Channeling(owner, 9) {}
    void OnChannelingEnd() override {}
};

class Shout final : public ActiveSkill {
public:
    using ActiveSkill::ActiveSkill;
    void Fire() override {}
};

class BattleProgress : public HomeBaseTest {
protected:
    BattleProgress() { Restart(); }

    // The field must be reset first, since that makes the battle which the observer is then given.
    // Calling this again within a test starts a new battle while the task counts go on.
    void Restart(const std::string& type = "Normal") {
        field.Reset({.Type = type, .Observer = &Client.Progress()});
        Client.Progress().NewBattle(field.Battle());
        Feats.ResetOnBattleStart();
    }
    // Takes away exactly the HP the unit has left, without any attack, so objectives about blows
    // are not touched.
    void Kill(Unit unit) {
        field.Arrange([&] { field.Battle().AddHP(unit, -unit->HP); });
    }

    Skirmish field;
};

TEST_F(BattleProgress, AWalkCountsCardsPotionsAndEnergy) {
    Track({"battleCard", "medicine", "En"}, Reduce);
    Track({"En"});
    const auto hero = field.AddHero();
    field.AddEnemy({.At = Cell{9, 5}});
    field.Move(hero, field.Spending(hero, "PT PT EN ATK"));
    field.Ready(hero);
    field.Move(hero, field.Spending(hero, "EN EN"));
    field.Arrange([&] { field.Battle().AddEN(-7); });
    // Four cards on the first walk and two on the second. The two PT count as one medicine, the
    // three EN cards bring 30 energy, and the loss of 7 is counted apart instead of being taken
    // off the 30.
    EXPECT_EQ(Counted("battleCard", Reduce), 6);
    EXPECT_EQ(Counted("medicine", Reduce), 1);
    EXPECT_EQ(Counted("En"), 30);
    EXPECT_EQ(Counted("En", Reduce), 7);
}

TEST_F(BattleProgress, AHerosCastAndAPaidItemCount) {
    Track({"enSkill", "terraforming"}, Reduce);
    field.Classes().Skills.Add<Shout>("Shout");
    const auto hero = field.AddHero({.Skills = {"Shout"}});
    const auto fruit = field.AddItem("VitalityFruit", {5, 5});
    field.Cast(field.AddEnemy({.Skills = {"Shout"}}));
    field.Cast(hero);
    field.Arrange([&] { field.Battle().CardUsage = 100; });
    field.UseItem(fruit, hero);
    // Both the enemy and the hero cast Shout, but only the hero's cast counts.
    EXPECT_EQ(Counted("enSkill", Reduce), 1);
    EXPECT_EQ(Counted("terraforming", Reduce), 1);
}

TEST_F(BattleProgress, APatternCountsWhenItActs) {
    Track({"paSkill"}, Reduce);
    Track({"shadowSkill"});
    field.Classes().Skills.Add<Meditation>("Meditation");
    field.Classes().Skills.Add<Ambush>("Ambush");
    const auto hunter = field.AddHero({.Skills = {"Ambush"}});
    const auto enemy = field.AddEnemy();
    const auto monk = field.AddHero({.At = Cell{6, 4}, .Skills = {"Meditation"}});
    field.Attack(hunter, enemy, field.Spending(hunter, "ES ES"));
    // Ambush and Meditation count alike here, but only Meditation, the aura skill, adds to
    // "shadowSkill".
    EXPECT_EQ(Counted("paSkill", Reduce), 1);
    field.Move(monk, field.Spending(monk, "ES ES"));
    EXPECT_EQ(Counted("paSkill", Reduce), 2);
    EXPECT_EQ(Counted("shadowSkill"), 1);
}

TEST_F(BattleProgress, BlowsCountForTheSideThatTheObjectiveNames) {
    Track({"atk", "damage", "chaosDamagetime", "shdReduceDamage", "armReducePhysic", "resReduceMagic",
           "toBossAoeDamageTime"});
    const auto hero = field.AddHero({.ATK = 80, .ARM = 50, .RES = 100});
    const auto brute = field.AddEnemy({.ARM = 0});
    const auto mage = field.AddEnemy({.At = Cell{1, 1}, .ATK = 0, .POW = 60, .AttackType = "magic"});
    field.Begin();
    // Both sides get a shield of 30, yet 30 and not 60 is counted in the end, so only one side's
    // shield matters to the objective.
    field.Arrange([&] { hero->ES = hero->MaxES = brute->ES = brute->MaxES = 30; });
    field.Attack(hero, brute);
    field.Attack(brute, hero);
    field.Attack(mage, hero);
    // Three attacks were made and only the hero's counts. Its damage is the full 80, including
    // what the brute's shield took. The mage's 60 against a RES of 100 is cut by half, which gives
    // the 30 for magic.
    EXPECT_EQ(Counted("atk"), 1);
    EXPECT_EQ(Counted("damage"), 80);
    EXPECT_EQ(Counted("shdReduceDamage"), 30);
    EXPECT_EQ(Counted("armReducePhysic"), 33);
    EXPECT_EQ(Counted("resReduceMagic"), 30);
    EXPECT_EQ(Counted("chaosDamagetime") + Counted("toBossAoeDamageTime"), 0);
}

TEST_F(BattleProgress, ChaosAndPoisonKillThroughAShield) {
    Track({"chaosDamagetime", "breakShdEnemyWithChaos", "breakByDotBuffEnemy"});
    const auto hero = field.AddHero({.POW = 100, .AttackType = "chaos"});
    const auto struck = field.AddEnemy({.HP = 100, .ES = 50});
    const auto bleeding = field.AddEnemy({.HP = 1});
    field.Give(field.AddEnemy(), "Poisoning");
    field.Give(bleeding, "Bleeding");
    field.Arrange([&] { struck->ES = 50; });
    field.Attack(hero, struck);
    field.EndTurn();
    EXPECT_EQ(Counted("chaosDamagetime"), 1);
    // This objective adds up an amount, not kills: one enemy fell, and the count is the 100 that
    // the blow dealt.
    EXPECT_EQ(Counted("breakShdEnemyWithChaos"), 100);
    EXPECT_EQ(Counted("breakByDotBuffEnemy"), 1);
}

TEST_F(BattleProgress, RaisedAttributesCountAtTheirLayers) {
    Track({"buff"});
    // The last argument is the layer at which the status counts, so the first ATKInc is not
    // enough.
    Track({"atkOrPowUpBuff"}, Get, 2);
    const auto hero = field.AddHero();
    field.Give(field.AddEnemy(), "ATKInc");
    for (const char* status : {"ATKInc", "ATKInc", "ARMInc", "ARMInc", "POWDec"}) field.Give(hero, status);
    // The two ATKInc and two ARMInc on the hero make 4; the lowered POW and the enemy's ATKInc are
    // left out.
    EXPECT_EQ(Counted("buff"), 4);
    EXPECT_EQ(Counted("atkOrPowUpBuff", Get, 2), 1);
}

TEST_F(BattleProgress, ABossFallsAfterItsParts) {
    Track({"breakBoss", "breakBossPart", "breakBossByOneHero", "breakCrazyBoss", "toBossAoeDamageTime"});
    StartRun({"Delroy"});
    // Marks every other boss as seen, so the first fall of Yan completes SeeTheWorld.
    for (const std::string& id : field.Data().Bosses.Keys()) {
        if (id != "Yan") Feats.GetAchievement<Achievements::SeeTheWorld>()->Bosses.push_back(id);
    }
    // The number says how many parts are killed before the boss. One is too few for
    // LegendaryHunter, so it is still open at the start of the second round, while SeeTheWorld is
    // reached by then.
    for (const int parts : {1, 2}) {
        EXPECT_FALSE(Reached(AchievementType::LegendaryHunter));
        EXPECT_EQ(Reached(AchievementType::SeeTheWorld), parts == 2);
        Restart("Boss");
        const auto hero = field.AddHero();
        const auto yan = field.AddBoss({.ID = "Yan"});
        field.Attack(hero, yan);
        EXPECT_EQ(Counted("toBossAoeDamageTime"), parts - 1) << "a single blow is no area attack";
        // Hits two parts with one area attack, which counts once. The check above therefore sees 0
        // in the first round and 1 in the second.
        field.Arrange([&] {
            const Targets area{field.Find("YanHide")->AsTarget(), field.Find("YanTusks")->AsTarget()};
            field.Battle().AttackAll(hero, area, nullptr, {Flag::ExtraAttack});
        });
        if (parts == 2) field.Give(yan, "Anger");
        Kill(field.Find("YanHide"));
        if (parts == 2) Kill(field.Find("YanTusks"));
        Kill(yan);
        // A second hero joins after the first victory, so only that one counts for
        // "breakBossByOneHero".
        MyRun().HeroIdInParty[1] = "Yuly";
        MyRun().AllHeros.push_back(std::make_shared<HeroInfo>("Yuly"));
    }
    EXPECT_TRUE(Reached(AchievementType::LegendaryHunter));
    EXPECT_EQ(Counted("breakBoss"), 2);
    EXPECT_EQ(Counted("breakBossPart"), 4) << "a part that outlives its boss dies with it";
    EXPECT_EQ(Counted("breakBossByOneHero"), 1);
    EXPECT_EQ(Counted("breakCrazyBoss"), 1);
    EXPECT_EQ(Counted("toBossAoeDamageTime"), 2);
}

TEST_F(BattleProgress, ADefeatCountsEachHeroAndTheParty) {
    Track({"diedHero", "deadHerosTeam"});
    const Unit heroes[] = {field.AddHero(), field.AddHero()};
    field.AddEnemy();
    field.Begin();
    // Each death counts for "diedHero"; only the second leaves nobody standing and adds the one
    // for the party.
    for (const Unit hero : heroes) Kill(hero);
    EXPECT_EQ(Counted("diedHero"), 2);
    EXPECT_EQ(Counted("deadHerosTeam"), 1);
}

TEST_F(BattleProgress, OneBlowMustKillAnUnhurtEnemy) {
    const auto hero = field.AddHero();
    // Both targets have 99 HP, so the same blow kills either. They differ in the maximum: 99 of
    // 100 is already hurt and reaches nothing, 99 of 99 is unhurt.
    const auto hurt = field.AddEnemy({.Named = "AssassinElite", .HP = 99, .MaxHP = 100});
    const auto unhurt = field.AddEnemy({.Named = "AssassinElite", .At = Cell{1, 1}, .HP = 99, .MaxHP = 99});
    field.AddEnemy({.At = Cell{9, 5}});
    field.Attack(hero, hurt);
    EXPECT_FALSE(Reached(AchievementType::Slayer) || Reached(AchievementType::EyesForEyes));
    field.Ready(hero);
    field.Attack(hero, unhurt);
    EXPECT_TRUE(Reached(AchievementType::Slayer) && Reached(AchievementType::EyesForEyes));
    EXPECT_FALSE(Reached(AchievementType::DoubleUp) || Reached(AchievementType::Invincible));

    TargetWrap first(hurt), second(unhurt);
    TargetWrap* const both[] = {&first, &second};
    CatastropheBuff catastrophe(hurt);
    // Calls the check directly with made-up attacks. An enemy as attacker earns neither
    // achievement, even with two targets and the catastrophe; the two calls that follow together
    // bring both.
    Feats.CheckOnAttackEnd(&Me(), field.Battle(), 90, {.Attacker = hurt}, both, &catastrophe);
    EXPECT_FALSE(Reached(AchievementType::DoubleUp) || Reached(AchievementType::Invincible));
    Feats.CheckOnAttackEnd(&Me(), field.Battle(), 91, {.Attacker = hero}, both, nullptr);
    Feats.CheckOnAttackEnd(&Me(), field.Battle(), 92, {.Attacker = hurt}, {}, &catastrophe);
    EXPECT_TRUE(Reached(AchievementType::DoubleUp) && Reached(AchievementType::Invincible));
}

TEST_F(BattleProgress, ALegionIsTenHeroesAndSummons) {
    field.AddHero();
    // The vendor is an ally that does not count. Before the ninth attacker there are ten units on
    // the player's side and the legion is still not reached; one hero and nine attackers make the
    // ten.
    field.AddAlly({.ID = "Vendor", .At = Cell{0, 0}});
    for (int x = 1; x <= 9; ++x) {
        EXPECT_FALSE(Reached(AchievementType::LegionCommander));
        field.AddAlly({.ID = "Attacker", .At = Cell{x, 5}});
    }
    EXPECT_TRUE(Reached(AchievementType::LegionCommander));
}

TEST_F(BattleProgress, OnlyABossesSpellBrokenForTheFirstTimeBringsTheMageNearer) {
    Track({"bossBreakChanning"});
    field.Classes().Skills.Add<Chant>("Chant");
    field.AddHero();
    const Unit boss = field.AddBoss();
    // Chant starts a channeling and Stun breaks it off.
    const auto interrupt = [&](Unit caster) {
        field.Give(caster, "Chant");
        field.Give(caster, "Stun");
    };
    interrupt(field.AddEnemy({.At = Cell{9, 5}}));
    // An interruption seen in a replay adds to the task count but not to the achievement.
    // Otherwise MageMustDie would be reached after four rounds of the loop, and the check in the
    // fifth would fail.
    Client.Progress().SetReplaying(true);
    interrupt(boss);
    Client.Progress().SetReplaying(false);
    for (int times = 0; times < 5; ++times) {
        EXPECT_FALSE(Reached(AchievementType::MageMustDie));
        interrupt(boss);
    }
    EXPECT_TRUE(Reached(AchievementType::MageMustDie));
    // One from the replay and five from the loop; the ordinary enemy's broken spell is not among
    // them.
    EXPECT_EQ(Counted("bossBreakChanning"), 6);
}

TEST_F(BattleProgress, AnUndoCountsNothingAgain) {
    Track({"threeheartCard", "oneRoundBattleVictory"});
    const std::vector<std::string> party{"Delroy", "Melissa", "Yuly"};
    for (const std::string& id : party) {
        field.Data().Heros.Set(id, {.CardTypes = {"PT", "ES"},
                                    .AttackType = "physic",
                                    .MaxHP = 9999,
                                    .AttackRange = std::vector{1},
                                    .Skills = std::vector<std::string>(),
                                    .MovingType = "OnGround"});
    }
    StartRun(party);
    auto battle = RunningBattle::Begin(
        {.Run = Me().Info, .Statues = Rules.GetStatues(Me()), .Observer = &Client.Progress()}, "Normal", 3);
    battle->Room.DoPrepared();
    battle->Room.DoIdle(battle->Battle->Heros[0]);
    battle->Step();
    // Undo returns the battle to go on with, so the variable must be replaced. The step that
    // follows must leave the count at 1.
    battle = battle->Undo();
    battle->Step();
    EXPECT_EQ(Counted("threeheartCard"), 1);

    battle->Room.PlayerWin();
    battle->Step();
    EXPECT_EQ(Counted("oneRoundBattleVictory"), 1);
}

/// Closes in on the nearest enemy with one hero after another, and ends the turn now and then.
void CloseIn(RunningBattle& running, int n) {
    const BattleMap& map = running.Battle->Map();
    // Takes only heroes that can still move or attack, so the list shrinks as the turn goes on.
    const auto heroes =
        map.GetAllHerosOfTeam(Teams::Player, [](Warrior* hero) { return hero->CanMove() || hero->CanAttack(); });
    const auto enemy = heroes.empty() ? std::nullopt : map.FindNearestTarget(heroes[0]);
    // Ends the turn at n = 3, 7, 11 and so on, and also when no hero can act or no enemy is found.
    if (!enemy || n % 4 == 3) return running.Room.ActionDone();
    Hero* hero = heroes[static_cast<std::size_t>(n) % heroes.size()];
    const Cell from = hero->Pos();
    const Path& path = hero->MovingPath = running.BattleRoom.FindPath(
        from.X, from.Y, enemy->TarX, enemy->TarY, hero->MoveRange, hero->StandableTiles, hero->Team);
    // The path is a flat list of x and y values, so the last two form the cell where the walk
    // ends. An empty path means that the hero stays.
    const Cell end = path.empty() ? from : Cell{path[path.size() - 2], path.back()};
    // Attacks if the walk ends right beside the enemy; the last argument tells whether there is a
    // walk before the blow.
    if (Distance(end, {enemy->TarX, enemy->TarY}) == 1)
        return running.Room.DoAttack(hero, enemy->TarX, enemy->TarY, !path.empty());
    path.empty() ? running.Room.DoIdle(hero) : running.Room.DoMoveOnPath(hero);
}

TEST_F(BattleProgress, AnUndoThatHandsOverTheBattleKeptBehindCountsAsAReplayDoes) {
    // Of every span: the battle, one action, the turn, and for ever; one of them reachable.
    std::vector<int> tasks;
    for (const int span : {0, 1, 2, 3}) {
        const auto lasting = [span](TaskData& row) { row.TaskTime = span; };
        tasks.push_back(AddTask("battleCard", 1'000'000, Reduce, 0, lasting));
        // The other targets are far out of reach, so those counts keep growing. This one can
        // finish within a battle, which brings the Done flag into the comparison.
        tasks.push_back(AddTask("battleCard", 6, Reduce, 0, lasting));
        tasks.push_back(AddTask("En", 1'000'000, Get, 0, lasting));
        tasks.push_back(AddTask("damage", 1'000'000, Get, 0, lasting));
        tasks.push_back(AddTask("atk", 1'000'000, Get, 0, lasting));
    }
    const std::vector<std::string> party{"Delroy", "Melissa", "Yuly"};
    for (const std::string& id : party) {
        field.Data().Heros.Set(id, {.CardTypes = {"EN", "ATK"},
                                    .AttackType = "physic",
                                    .MaxHP = 400,
                                    .AttackRange = std::vector{1},
                                    .Skills = std::vector<std::string>(),
                                    .MovingType = "OnGround"});
    }
    StartRun(party);
    // Restored before every play, so that the two plays being compared start from equal tasks.
    const auto fresh = Tasks.DicTask;
    // Writes down each task's number and Done flag and the battle counts of the achievements, so
    // that two moments can be compared as text.
    const auto counts = [&] {
        std::vector<std::string> now;
        for (const int id : tasks)
            now.push_back(fmt::format("{} {}", Tasks.GetTaskFinishNum(id), Tasks.DicTask.At(id).Done));
        for (const auto& [type, bytes] : Feats.KeepBattleCounts())
            now.push_back(fmt::format("{} {}", static_cast<int>(type), fmt::join(bytes, " ")));
        return now;
    };

    int handedOver = 0;
    // Now and then; or each end of a turn and the command after it, so that counts gained after an undo are undone.
    using UndoRule = bool (*)(int n, SRandom& dice);
    const auto play = [&](const std::string& type, bool keep, UndoRule undoes) {
        Tasks.DicTask = fresh;
        std::vector<std::vector<std::string>> afterUndos;
        auto battle = RunningBattle::Begin(
            {.Run = Me().Info, .Statues = Rules.GetStatues(Me()), .Observer = &Client.Progress(), .KeepForUndo = keep},
            type, 3);
        battle->Room.DoPrepared();
        battle->Step();
        // The seed is fixed, so both plays of a pair undo after the same commands, as long as the
        // battles run alike.
        SRandom dice(7);
        for (int n = 0; n < 100 && !battle->Battle->Finished; ++n) {
            CloseIn(*battle, n);
            battle->Step();
            if (battle->Battle->Finished || !undoes(n, dice)) continue;
            // Must be read before Undo, which replaces the battle. Only the address is compared
            // afterwards, to tell whether the kept battle itself was handed over.
            const RunningBattle* kept = battle->Kept();
            battle = battle->Undo();
            handedOver += battle.get() == kept;
            battle->Step();
            afterUndos.push_back(counts());
        }
        return afterUndos;
    };
    // The second rule meets the commands of CloseIn: n = 3 ends a turn and n = 4 is the command
    // after it, so both are undone.
    const UndoRule rules[] = {[](int, SRandom& dice) { return dice.Next(0, 4) == 0; },
                              [](int n, SRandom&) { return n % 4 == 3 || n % 4 == 0; }};
    for (const UndoRule undoes : rules) {
        for (const std::string type : {"Normal", "Elite", "Boss"}) {
            SCOPED_TRACE(type);
            handedOver = 0;
            // Without a kept battle every undo has to replay, so this play gives the counts that
            // the other must match.
            const auto replayed = play(type, false, undoes);
            EXPECT_EQ(handedOver, 0);
            const auto handed = play(type, true, undoes);
            // A battle that ended after a few undos would prove little, so at least six are
            // required.
            ASSERT_GT(replayed.size(), 5u);
            // The kept battle need not serve every undo, but it must serve more than nine in ten:
            // of 20 undos, at least 19.
            EXPECT_GT(handedOver, static_cast<int>(replayed.size()) * 9 / 10);
            EXPECT_EQ(handed, replayed);
        }
    }
}

} // namespace
} // namespace Quorin

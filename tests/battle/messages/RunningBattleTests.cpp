/*
 * Plays whole battles with a seeded random player and checks that a replay or an undo arrives at
 * the same state, compared as digests. Commands wait in the battle's looper until Step handles
 * them, so the tests alternate between sending and stepping. An undo returns another
 * RunningBattle, built from the shortened record or handed over from one kept behind, and the
 * caller goes on with that one. Later tests follow the calls to observer and presenter, and the
 * start conditions of normal, escape and tutorial battles.
 */
#include <set>

#include "battle/SmallWorld.h"
#include "battle/map/EscapePort.h"
#include "battle/messages/BattleDigest.h"
#include "battle/records/Equip.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/routines/CoroutineManager.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using WholeBattles = SmallWorld;

/// Plays towards the exit or the nearest enemy, with a detour through every other command now and then.
class RoughPlayer {
public:
    // Keeps references into the running battle, which must therefore outlive the player; after an
    // undo a new player is needed for the new battle. The seed fixes the rolls, so a battle can be
    // played the same way again.
    RoughPlayer(RunningBattle& running, int seed) : battle(*running.Battle), room(running.Room), random(seed) {}

    // Takes the first hero who can still do something, and ends the turn when there is none. The
    // command is just sent; the caller has to step the battle before the next one, or the choice
    // would rest on the old state.
    void SendOneCommand() {
        const auto heroes = battle.Map().GetAllHerosOfTeam(
            Teams::Player, [](Warrior* h) { return h->CanMove() || h->CanAttack() || h->CanFireSkill(); });
        if (heroes.empty()) return room.ActionDone();
        Hero* hero = heroes.front();
        const auto enemy = battle.Map().FindNearestTarget(hero);
        const auto items = battle.Map().GetByType<ItemOnMap>("Herb");

        switch (random.Next(0, 12)) {
            case 0: return room.SortingBattleCards(hero);
            case 1: return room.DoExchangeBattleCards(BattlePVE::HandGroup, 0, BattlePVE::StashGroup, 0);
            case 2: return items.empty() ? room.Restart() : room.UseItem2(items[0], hero, hero->Pos().X, hero->Pos().Y);
            // The Knight casts without a target and the other heroes aim at the nearest enemy.
            // With no enemy left, the case falls out of the switch into the normal approach.
            case 3:
                if (hero->ID == "Knight") return room.FireActiveSkill(hero->GetDefaultActiveSkill(), false);
                if (enemy)
                    return room.FireActiveSkillAt(hero->GetDefaultActiveSkill(), enemy->TarX, enemy->TarY, false);
        }
        const auto exits = battle.Map().GetByType<EscapePort>("EscapePort");
        // An exit is a goal to walk onto, an enemy one to stop beside and strike, hence the flag.
        // Without an exit the enemy's cell is read directly, so one must be on the map.
        Approach(hero, exits.empty() ? Cell{enemy->TarX, enemy->TarY} : exits[0]->Pos(), exits.empty());
    }

private:
    void Approach(Hero* hero, Cell goal, bool attack) {
        const Cell from = hero->Pos();
        // Stored in the hero because the client reads MovingPath when it writes a walk or an
        // attack.
        const Path path = hero->MovingPath =
            room.BattleRoom.FindPath(from.X, from.Y, goal.X, goal.Y, hero->MoveRange, hero->StandableTiles, hero->Team);
        // The last two numbers of the path are the cell where the walk ends. With {2, 2, 3, 2}
        // that is (3, 2), so a goal at (4, 2) is one cell away and the hero walks and attacks in
        // one command.
        const Cell end = path.empty() ? from : Cell{path[path.size() - 2], path.back()};
        if (attack && Distance(end, goal) == 1) return room.DoAttack(hero, goal.X, goal.Y, !path.empty());
        path.empty() ? room.DoIdle(hero) : room.DoMoveOnPath(hero);
    }

    BattlePVE& battle;
    BattlePVERoomClient& room;
    SRandom random;
};

// Swaps the heroes of slots 0 and 2, since slot 1 of the test party is empty, so the record holds
// an operation from before the deployment ended. The swap has to be sent before DoPrepared, after
// which it would be refused.
void SwapAndConfirm(RunningBattle& running) {
    const Cell first = running.Battle->Heros[0]->Pos();
    const Cell second = running.Battle->Heros[2]->Pos();
    running.Room.DoExchangeWarroirsPosition(first.X, first.Y, second.X, second.Y);
    running.Room.DoCancel();
    running.Room.DoPrepared();
    running.Step();
}

// Steps first, because a battle from a replay or with commands still queued reaches its state only
// then. The call therefore moves the battle on and does not merely look at it.
std::string Digest(const std::shared_ptr<RunningBattle>& running) {
    running->Step();
    return BattleDigest(*running->Battle);
}

TEST_F(WholeBattles, OfEveryKindArePlayedToTheirEndAndReplayFromTheirRecord) {
    std::set<std::string> ops;
    std::set<WinInfo> results;
    for (const std::string type : {"Normal", "Elite", "Boss", "Escape", "Protect"}) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", type, seed));
            const auto running = RunningBattle::Begin(context, type, seed);
            running->Looper.OnMsgIn = [&](int, const Bytes& message) { ops.insert(BattleMessageOp(message)); };
            SwapAndConfirm(*running);
            RoughPlayer player(*running, seed);
            // The condition handles what the last round sent. The limit on commands turns a battle
            // that never ends into a failure instead of a hang.
            for (int commands = 0; running->Step(); ++commands) {
                ASSERT_LT(commands, 1000);
                player.SendOneCommand();
                if (commands == 1) running->Room.TimeBackEnd();
                if (commands == 2 && seed == 1) running->Room.Surrender();
                if (commands == 2 && seed == 2) running->Room.PlayerWin();
            }
            ASSERT_TRUE(running->Outcome);
            results.insert(running->Outcome->Result);
            if (seed == 1) {
                EXPECT_NE(running->Outcome->Result, WinInfo::Win);
            }

            // Goes through the stored bytes and back, so the comparison also covers writing and
            // reading the record.
            RingBuffer stored(running->Looper.BattleReplay.ToBytes());
            const auto replayed = RunningBattle::FromReplay(context, *BufferExtension::Read<BattleReplay>(stored));
            EXPECT_EQ(Digest(replayed), Digest(running));
            EXPECT_EQ(replayed->Outcome.value().HeroHPPercent, running->Outcome->HeroHPPercent);
        }
    }
    // Counts the different ops that came in over all the battles; a new op that the rough player
    // or these commands reach will change it.
    EXPECT_EQ(ops.size(), 16u);
    EXPECT_THAT(results, testing::IsSupersetOf({WinInfo::Win, WinInfo::AllDead}));
}

TEST_F(WholeBattles, OfTheGamesOwnMapsAndMonstersEndAndReplay) {
    GameData shipped;
    shipped.Heros = Data().Heros;
    shipped.Config.DifficultyInfoDic = Data().Config.DifficultyInfoDic;
    const auto play = [&](const std::string& type, int seed) {
        SCOPED_TRACE(fmt::format("{} {} {}", type, seed, run->Standing.BossID));
        const HeroInfos party = type == "Escape" ? HeroInfos{run->Party[0]} : run->Party;
        const auto running = RunningBattle::Begin(context, type, seed, party);
        running->Room.DoPrepared();
        for (RoughPlayer player(*running, seed); running->Step(); player.SendOneCommand()) {
            // An ASSERT in a lambda leaves the lambda alone, so a battle that drags on fails by
            // itself and the next one is still played.
            ASSERT_LT(running->Battle->RoundNum, 200);
        }
        EXPECT_EQ(Digest(RunningBattle::FromReplay(context, running->Looper.BattleReplay)), Digest(running));
    };
    for (const std::string& boss : QuorinFactory::WarriorFactory().GetBossTypes()) {
        run->Standing.BossID = boss;
        play("Boss", 1);
    }
    for (const std::string type : {"Normal", "Elite", "Escape", "Protect"}) {
        for (int seed = 1; seed <= 3; ++seed) play(type, seed);
    }
}

TEST_F(WholeBattles, CanBeUndoneStepByStepBackToTheDeployment) {
    for (const std::string type : {"Normal", "Elite", "Boss", "Escape", "Protect"}) {
        SCOPED_TRACE(type);
        auto running = RunningBattle::Begin(context, type, 3);
        EXPECT_FALSE(running->Undo());
        SwapAndConfirm(*running);
        const std::string deployed = Digest(running);

        // The state before each operation that an undo takes back.
        std::vector<std::string> before;
        RoughPlayer player(*running, 3);
        while (!running->Battle->Finished) {
            // Must be taken before the command is sent, as this is the state that undoing it has
            // to bring back.
            const std::string state = Digest(running);
            const auto& recorded = running->Looper.BattleReplay.Messages;
            const std::size_t operations = recorded.size();
            player.SendOneCommand();
            running->Step();
            // A refused command is left out of the record, and so out of what an undo takes back.
            if (recorded.size() > operations && BattleMessageOp(recorded.back()) != BattleOp::SortingBattleCards)
                before.push_back(state);
        }
        for (; !before.empty(); before.pop_back()) {
            running = running->Undo();
            ASSERT_EQ(Digest(running), before.back());
        }
        // One more undo finds no operation after the deployment. PlayerPrepared stays in the
        // record, so the deployed state comes back once more.
        EXPECT_EQ(Digest(running->Undo()), deployed);
    }
}

TEST_F(WholeBattles, UndoneByHandingOverTheBattleKeptBehindAreWhereAReplayLeavesThem) {
    // Copied before KeepForUndo is set, so the battles used for comparison are replayed from their
    // record with no second battle behind them.
    BattleContext replaying = context;
    context.KeepForUndo = true;
    int handedOver = 0;
    int undos = 0;
    for (const std::string type : {"Normal", "Elite", "Boss", "Escape", "Protect"}) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", type, seed));
            auto running = RunningBattle::Begin(context, type, seed);
            EXPECT_FALSE(running->CanHandOver());
            SwapAndConfirm(*running);
            SRandom dice(seed);
            for (int commands = 0; commands < 400 && !running->Battle->Finished; ++commands) {
                // An undo replaces the running battle, so a new player is made for each command.
                // Its seed differs from command to command: with seed 2, command 5 uses 2005.
                RoughPlayer(*running, seed * 1000 + commands).SendOneCommand();
                running->Step();
                if (running->Battle->Finished || dice.Next(0, 5) != 0) continue;
                // Now and then twice running, while the battle kept behind the new one is still catching up.
                for (int times = dice.Next(0, 3) == 0 ? 2 : 1; times > 0; --times) {
                    BattleReplay shortened = running->Looper.BattleReplay;
                    // Works out the expected state separately: a copy of the record is cut to the
                    // length an undo keeps and replayed from the start.
                    shortened.Messages.resize(BattleMessageLooper::KeptLength(shortened.Messages));
                    const std::string replayed = Digest(RunningBattle::FromReplay(replaying, shortened));
                    const RunningBattle* kept = running->Kept();
                    ++undos;
                    running = running->Undo();
                    // Adds one when the undo returned the very battle that was kept. The pointer
                    // is taken before the undo and is used for this comparison alone.
                    handedOver += running.get() == kept;
                    ASSERT_EQ(Digest(running), replayed) << "undo " << undos;
                }
            }
        }
    }
    EXPECT_GT(handedOver, undos * 9 / 10);
}

// Plays observer and presenter in one object, so that the calls to both land in a single list and
// their order can be checked. ShowBattle hands the loop to Routines, which then drives the battle
// on each tick, and ShowResult holds back the callback until the test calls Done.
struct Witness : BattleObserver, IBattlePresenter {
    void NewBattle(BattlePVE&) override { Heard.push_back("new"); }
    void BeforeBattleStart(BattlePVE&) override { Heard.push_back("start"); }
    void CheckOnBattleEnd(BattlePVE&, const BattleOutcome&) override { Heard.push_back("end"); }
    void SetReplaying(bool on) override { Heard.push_back(on ? "replaying" : "live"); }
    void ShowBattle(const std::shared_ptr<RunningBattle>& battle) override {
        Heard.push_back("show");
        Routines.Start(RunningBattle::Loop(battle));
    }
    void ShowResult(const BattleOutcome&, std::function<void()> done) override {
        Heard.push_back("result");
        Done = std::move(done);
    }

    std::vector<std::string> Heard;
    CoroutineManager Routines;
    std::function<void()> Done;
};

TEST_F(WholeBattles, TellTasksAndStageInOrderAndAnUndoStopsTheOldLoop) {
    Witness witness;
    context.Observer = &witness;
    context.Presenter = &witness;
    auto first = RunningBattle::Begin(context, "Normal", 1);
    first->Room.DoPrepared();
    witness.Routines.OnTimeElapsed(20);

    const auto second = first->Undo();
    // Sent to the battle that was just undone. If its loop were still running, the next tick would
    // finish it by this surrender.
    first->Room.Surrender();
    EXPECT_THAT(witness.Heard, ElementsAre("new", "show", "start", "replaying", "new", "show", "start"));
    witness.Heard.clear();
    witness.Routines.OnTimeElapsed(20);
    EXPECT_FALSE(first->Battle->Finished);
    // The exchange gives up the test's last reference at the end of the statement, so the weak
    // pointer expires only if the stopped loop no longer holds the battle either.
    const std::weak_ptr<BattlePVE> old = std::exchange(first, nullptr)->Battle;
    EXPECT_TRUE(old.expired());

    second->Room.PlayerWin();
    witness.Routines.OnTimeElapsed(20);
    EXPECT_THAT(witness.Heard, ElementsAre("live", "result", "end"));
    EXPECT_TRUE(second->Step()) << "until the result has been shown";
    witness.Done();
    EXPECT_FALSE(second->Step());
}

TEST_F(WholeBattles, AnUndoThatIsAbandonedOrFailsLeavesTheTasksCounting) {
    Witness witness;
    context.Observer = &witness;
    const auto running = RunningBattle::Begin(context, "Normal", 1);
    SwapAndConfirm(*running);
    running->Undo()->Close();
    EXPECT_EQ(witness.Heard.back(), "live");

    witness.Heard.clear();
    // With no battle data left, the undo fails while it builds the new battle. The observer must
    // still hear "live" after "replaying", or it would go on taking the play for a replay.
    Data().Battles.Clear();
    EXPECT_THROW(running->Undo(), std::runtime_error);
    EXPECT_THAT(witness.Heard, ElementsAre("replaying", "live"));
}

TEST_F(WholeBattles, StartWithEachHeroOnTheCellOfItsSlotAndEquippedUnlessEscaping) {
    run->Equipped = {std::make_shared<Equip>()};
    run->Equipped[0]->ATK = 5;
    context.AutoSortCard = true;
    const auto battle = RunningBattle::Begin(context, "Normal", 1)->Battle;
    const auto cell = battle->Map().RespawnForChamp()[2];
    EXPECT_EQ(battle->Heros[1], nullptr);
    EXPECT_EQ(battle->Heros[2]->Pos(), (Cell{cell[0], cell[1]}));
    // The same hero has 35 in the escape below, where the equipment is left out, and 35 + 5 here.
    EXPECT_EQ(battle->Heros[2]->ATK, 40);
    EXPECT_TRUE(battle->AutoSortCard);

    const auto escape = RunningBattle::Begin(context, "Escape", 1, HeroInfos{run->Party[2]})->Battle;
    EXPECT_EQ(escape->Heros[0]->ATK, 35);
    EXPECT_EQ(escape->Heros[2], nullptr);
}

TEST_F(WholeBattles, TheTutorialNeverEndsAndCannotBeUndone) {
    context.AutoSortCard = true;
    context.KeepForUndo = true;
    const auto guide =
        RunningBattle::Start(context, QuorinFactory::BattleFactory().CreateBattleGuide(), std::nullopt, 0, HeroInfos());
    // The seed of 0 is not used as it stands: the battle gets the first number drawn from a
    // generator seeded with it.
    EXPECT_EQ(guide->Battle->SRand.Seed, SRandom(0).Next());
    EXPECT_FALSE(guide->Battle->AutoSortCard);
    guide->Room.DoPrepared();
    guide->Room.ActionDone();
    EXPECT_TRUE(guide->Step());
    EXPECT_EQ(guide->Battle->RoundNum, 2);

    EXPECT_FALSE(guide->Kept()) << "it has no type to build a battle to keep behind it";
    const CapturedLog log;
    EXPECT_FALSE(guide->Undo());
    EXPECT_THAT(log.Messages, Contains("error timeBackstart on battle"));
}

} // namespace
} // namespace Quorin

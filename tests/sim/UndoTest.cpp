#include <gtest/gtest.h>

#include "battle/factories/QuorinFactory.h"
#include "battle/messages/BattleDigest.h"
#include "data/GameData.h"
#include "effects/RegisterAllEffects.h"
#include "sim/Players.h"
#include "sim/RandomBattle.h"

namespace Quorin::Sim {
namespace {

std::string Digest(RunningBattle& running) {
    running.Step();
    return BattleDigest(*running.Battle);
}

/// Random battles of the game's own tables, bosses among them, undone now and then, now and then twice running: each
/// undo hands over the battle kept behind, and leaves it as a replay of the operations before the last would.
TEST(Undo, OfTheGamesOwnBattlesHandsOverWhatAReplayWouldLeave) {
    const GameData data;
    const QuorinFactory factories(RegisterAllEffects());
    Report report;
    int undos = 0;
    int handedOver = 0;
    // Each battle undone, with the battle kept behind it, is freed.
    std::vector<std::weak_ptr<RunningBattle>> undone;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        auto running = BeginRandomBattle(seed, report, seed % 3 == 0 ? BattleKinds::Bosses : BattleKinds::All);
        const BattleContext replaying = running->Context;
        running->Context.KeepForUndo = true;
        running->Room.DoPrepared();
        running->Step();
        SRandom dice(seed);
        for (int operation = 0; operation < 300 && !running->Outcome; ++operation) {
            PlayRandomly(*running->Battle, dice).SendTo(running->Room);
            running->Step();
            if (running->Outcome || dice.Next(0, 12) != 0) continue;
            for (int times = dice.Next(0, 3) == 0 ? 2 : 1; times > 0; --times) {
                BattleReplay shortened = running->Looper.BattleReplay;
                shortened.Messages.resize(BattleMessageLooper::KeptLength(shortened.Messages));
                const std::string replayed = Digest(*RunningBattle::FromReplay(replaying, shortened));
                const RunningBattle* kept = running->Kept();
                undone.push_back(running);
                running = running->Undo();
                ++undos;
                handedOver += running.get() == kept;
                ASSERT_EQ(Digest(*running), replayed) << "undo " << undos;
            }
        }
    }
    EXPECT_EQ(std::ranges::count_if(undone, [](const auto& battle) { return !battle.expired(); }), 0);
    EXPECT_GT(undos, 200);
    EXPECT_GT(handedOver, undos * 9 / 10);
}

} // namespace
} // namespace Quorin::Sim

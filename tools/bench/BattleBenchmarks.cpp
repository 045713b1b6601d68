// How fast the rules play: whole battles, the enemy's turn, and an undo late in a battle.

#include <benchmark/benchmark.h>

#include <chrono>

#include "framework/FC.h"
#include "sim/Players.h"
#include "sim/RandomBattle.h"

namespace Quorin::Sim {
namespace {

using Clock = std::chrono::steady_clock;

/// A cap on any one battle's operations.
constexpr int MaxOperations = 2000;

/// Plays `random` operations, handing each end of turn to `endTurn` to send, until the battle is decided or the
/// operations run out. Gives the number played.
template <class EndTurn>
int PlayOut(RunningBattle& running, SRandom& dice, int operations, EndTurn endTurn) {
    running.Room.DoPrepared();
    running.Step();
    int played = 0;
    for (; played < operations && !running.Outcome; ++played) {
        const Command command = PlayRandomly(*running.Battle, dice);
        if (command.What == Command::Kind::EndTurn) {
            endTurn(command);
        } else {
            command.SendTo(running.Room);
            running.Step();
        }
    }
    return played;
}

/// Whole battles of the random player, drawing and building each included.
void WholeRandomBattles(benchmark::State& state) {
    Report report;
    Referee referee(PlayRandomly, false, report);
    int seed = 1;
    for (auto _ : state) PlayRandomBattle(seed++, referee);
    state.SetItemsProcessed(state.iterations());
    state.counters["operations"] = benchmark::Counter(static_cast<double>(report.Operations) / state.iterations());
}
BENCHMARK(WholeRandomBattles)->Unit(benchmark::kMicrosecond);

/// Drawing and building the random battles of seeds 1 to 1,000, each up to its first operation, and freeing them.
void BuildRandomBattles(benchmark::State& state) {
    Report report;
    int seed = 1;
    for (auto _ : state) {
        const auto running = BeginRandomBattle(seed++, report);
        running->Room.DoPrepared();
        running->Step();
        benchmark::DoNotOptimize(running->Battle->RoundNum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildRandomBattles)->Unit(benchmark::kMicrosecond)->Iterations(1000);

/// From the player's end of turn until the player may act again, over the turns of many random battles. Its
/// counters give the slowest percentiles.
void EnemyTurn(benchmark::State& state) {
    Report report;
    std::vector<double> turns;
    int seed = 1;
    for (auto _ : state) {
        const auto running = BeginRandomBattle(seed, report);
        SRandom dice(seed++);
        PlayOut(*running, dice, MaxOperations, [&](const Command& command) {
            const auto start = Clock::now();
            command.SendTo(running->Room);
            running->Step();
            turns.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        });
    }
    std::ranges::sort(turns);
    const auto at = [&](double share) {
        return turns.empty() ? 0 : turns[static_cast<std::size_t>(share * (turns.size() - 1))];
    };
    state.counters["turns"] = static_cast<double>(turns.size());
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = at(1);
}
BENCHMARK(EnemyTurn)->Unit(benchmark::kMillisecond);

/// The first random battle from `seed` on that is still going after that many operations.
std::pair<std::shared_ptr<RunningBattle>, int> LongBattle(int seed, int operations, bool kept, Report& report) {
    for (;; ++seed) {
        auto running = BeginRandomBattle(seed, report);
        running->Context.KeepForUndo = kept;
        SRandom dice(seed);
        const int played = PlayOut(*running, dice, operations, [&](const Command& command) {
            command.SendTo(running->Room);
            running->Step();
        });
        if (played == operations && !running->Outcome) return {running, seed};
    }
}

/// The timed part of an undo, kept out of line so that a profiler can count it alone
/// (`valgrind --tool=callgrind --toggle-collect='*UndoAndReplay*'`): the undo and the step that follows it, which
/// replays the operations or, where a battle is kept behind, begins to keep one behind the battle handed over.
[[gnu::noinline]] void UndoAndReplay(std::shared_ptr<RunningBattle> running) {
    const auto undone = running->Undo();
    undone->Step();
    benchmark::DoNotOptimize(undone->Battle->RoundNum);
}

/// Undoing the last of that many operations: as the game does, by handing over the battle kept one operation behind,
/// or by building the battle anew and replaying the others.
template <int Operations, bool Kept>
void UndoAfterOperations(benchmark::State& state) {
    Report report;
    int seed = 1;
    std::size_t messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [running, found] = LongBattle(seed, Operations, Kept, report);
        seed = found + 1;
        messages += running->Looper.BattleReplay.Messages.size();
        if (Kept && !running->CanHandOver()) state.SkipWithError("no battle is kept to hand over");
        state.ResumeTiming();
        UndoAndReplay(std::move(running));
    }
    // How many recorded messages the undone battle held.
    state.counters["messages"] = benchmark::Counter(static_cast<double>(messages) / state.iterations());
}
void UndoAfter200Operations(benchmark::State& state) {
    UndoAfterOperations<200, true>(state);
}
BENCHMARK(UndoAfter200Operations)->Unit(benchmark::kMillisecond)->Iterations(200);
void UndoAfter400Operations(benchmark::State& state) {
    UndoAfterOperations<400, true>(state);
}
BENCHMARK(UndoAfter400Operations)->Unit(benchmark::kMillisecond)->Iterations(100);
void ReplayingUndoAfter200Operations(benchmark::State& state) {
    UndoAfterOperations<200, false>(state);
}
BENCHMARK(ReplayingUndoAfter200Operations)->Unit(benchmark::kMillisecond)->Iterations(200);
void ReplayingUndoAfter400Operations(benchmark::State& state) {
    UndoAfterOperations<400, false>(state);
}
BENCHMARK(ReplayingUndoAfter400Operations)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
} // namespace Quorin::Sim

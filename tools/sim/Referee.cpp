#include "sim/Referee.h"

#include <optional>

#include "battle/messages/BattleDigest.h"
#include "framework/FC.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/text/Md5Utils.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::Sim {
namespace {

/// Some skills cost nothing and leave their caster free to act, so a turn need not end by itself.
constexpr int MaxOperationsPerTurn = 40;
/// A battle without a round limit can be a stand-off, which a person would give up.
constexpr int RoundsOfPatience = 60;
constexpr int UndoPercent = 4;

void ExpectSame(std::string_view what, const std::string& expected, const std::string& found) {
    if (expected == found) return;
    const auto wanted = FC::StringToStringList(expected, "\n");
    const auto got = FC::StringToStringList(found, "\n");
    const auto [left, right] = std::ranges::mismatch(wanted, got);
    throw Mismatch(fmt::format("{} gives \"{}\" instead of \"{}\"", what, right == got.end() ? "" : *right,
                               left == wanted.end() ? "" : *left));
}

void CheckReplay(const RunningBattle& played) {
    RingBuffer bytes(played.Looper.BattleReplay.ToBytes());
    const BattleContext unobserved{played.Context.Run, played.Context.Statues, played.Context.AutoSortCard};
    const auto again = RunningBattle::FromReplay(unobserved, *BufferExtension::Read<BattleReplay>(bytes));
    again->Step();
    ExpectSame("the replay", BattleDigest(*played.Battle), BattleDigest(*again->Battle));
}

std::string KindOf(const BattlePVE& battle) {
    const Warriors bosses = battle.Map().GetAllWarriors([](Warrior* unit) { return Is<BossNpc>(unit); });
    return bosses.empty() ? battle.BtType : "Boss " + bosses.front()->ID;
}

} // namespace

BattleOutcome Referee::Play(std::shared_ptr<RunningBattle> running) {
    SRandom dice(running->Looper.BattleReplay.SrandSeed);
    // Only a verifying referee undoes, but the draw of the undo's seed is made all the same: it moves the player's
    // dice on.
    const int undoSeed = dice.Next();
    std::optional<SRandom> undoDice;
    if (Verify) undoDice.emplace(undoSeed);
    const std::string kind = KindOf(*running->Battle);
    forecasts.Reset();
    Watch(*running->Battle);
    running->Room.DoPrepared();
    running->Step();
    course.clear();

    for (int operations = 0; !running->Outcome;) {
        if (running->Battle->RoundNum > RoundsOfPatience) {
            running->Room.Surrender();
            running->Step();
        }
        if (running->Outcome) break;
        FC::Assert(running->Battle->RoundNum < 2 * RoundsOfPatience, "the battle does not end");

        const Command command = ++operations < MaxOperationsPerTurn ? Player(*running->Battle, dice) : Command();
        if (command.What == Command::Kind::EndTurn) operations = 0;
        // Sorting is not an operation of its own to an undo.
        if (Verify && command.What != Command::Kind::SortCards && undoDice->Next100() < UndoPercent) {
            running = SendAndUndo(running, command);
        } else {
            Send(*running, command);
        }
        if (command.What == Command::Kind::EndTurn) NoteDigest(*running->Battle);
    }
    NoteDigest(*running->Battle);
    if (Report.KeepsDigests) Report.Digests.push_back(course);
    if (Verify) {
        CheckReplay(*running);
        Report.Forecasts += std::exchange(forecasts.Compared, 0);
        Report.ForecastMismatches += std::exchange(forecasts.Mismatches, 0);
        Report.ShieldsLeftOut += std::exchange(forecasts.ShieldsLeftOut, 0);
        if (std::string first = forecasts.TakeFirstMismatch(); !first.empty()) throw Mismatch(first);
    }
    Report.ByBattle[kind].Add(running->Outcome->Result == WinInfo::Win, running->Battle->RoundNum);
    return *running->Outcome;
}

void Referee::Watch(BattlePVE& battle) {
    Report.Watch(battle);
    if (Verify) forecasts.Watch(battle);
}

void Referee::Send(RunningBattle& running, const Command& command) {
    ++Report.Operations;
    if (Verify) forecasts.BeforeCommand(*running.Battle, command);
    command.SendTo(running.Room);
    running.Step();
    if (Verify) forecasts.AfterCommand(*running.Battle);
    // The card area counts a card dropped on the stash towards the tasks, kept or not. Lone battles have no tasks.
    if (command.What == Command::Kind::StashCard && TaskMannager::HasInstance()) {
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::saveBattleCard);
    }
}

void Referee::NoteDigest(const BattlePVE& battle) {
    if (Report.KeepsDigests) course = Md5Utils::MD5Hex(course + BattleDigest(battle));
}

std::shared_ptr<RunningBattle> Referee::SendAndUndo(const std::shared_ptr<RunningBattle>& running,
                                                    const Command& command) {
    const std::string before = BattleDigest(*running->Battle);
    Send(*running, command);
    if (running->Outcome) return running;

    auto undone = running->Undo();
    Watch(*undone->Battle);
    undone->Step();
    ExpectSame("an undo", before, BattleDigest(*undone->Battle));
    return undone;
}

} // namespace Quorin::Sim

#include "battle/messages/RunningBattle.h"

#include <fmt/format.h>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/pve/BattleModes.h"
#include "battle/units/Hero.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

/// After an undo, the battle kept behind the new one catches up by this many operations a step, so that no single
/// frame pays for playing them all again.
constexpr std::size_t CatchUpPerStep = 32;

void LogReplay(std::string_view verb, const BattleReplay& replay) {
    if (!Log::Heard()) return;
    Log::Info(fmt::format("{} replay {} {} {}", verb, std::hash<const void*>()(&replay), replay.BTType.value_or(""),
                          replay.SrandSeed));
}

} // namespace

RunningBattle::RunningBattle(Key, BattleContext context, std::shared_ptr<BattlePVE> battle)
    : Battle(std::move(battle)), Context(std::move(context)), BattleRoom(*Battle), Room(BattleRoom) {}

RunningBattle::~RunningBattle() {
    EndReplaying();
}

std::shared_ptr<RunningBattle> RunningBattle::Begin(BattleContext context, const std::string& battleType, int srandSeed,
                                                    std::optional<HeroInfos> his) {
    auto battle = QuorinFactory::BattleFactory().CreatePVE(battleType, srandSeed, context.Run, context.Statues,
                                                           *context.Observer);
    return Start(std::move(context), std::move(battle), battleType, srandSeed, std::move(his));
}

std::shared_ptr<RunningBattle> RunningBattle::Start(BattleContext context, std::shared_ptr<BattlePVE> battle,
                                                    std::optional<std::string> battleType, int srandSeed,
                                                    std::optional<HeroInfos> his) {
    FC::Assert(context.Run && battle, "a battle needs a run");
    battle->Run = context.Run;
    battle->Observer = context.Observer;
    battle->AutoSortCard = context.AutoSortCard && !dynamic_cast<BattleGuide*>(battle.get());
    if (!his) his = context.Run->GetHerosInParty();

    // The context moves in whole: its statues are a table of names, copied for nothing otherwise.
    auto running = std::make_shared<RunningBattle>(Key(), std::move(context), battle);
    const BattleContext& kept = running->Context;
    running->PlaceHeroes(*his);
    if (!battle->IsEscapeBattle()) kept.Run->OnPreparingBattle(*battle);
    running->Connect(std::move(battleType), srandSeed, std::move(*his));
    if (kept.Presenter || kept.KeepForUndo) running->NoteUnseenStatuses();
    if (kept.Presenter) kept.Presenter->ShowBattle(running);
    kept.Observer->BeforeBattleStart(*battle);
    return running;
}

std::shared_ptr<RunningBattle> RunningBattle::FromReplay(BattleContext context, const BattleReplay& replay) {
    auto running = Begin(std::move(context), replay.BTType.value_or(""), replay.SrandSeed, replay.HIs);
    for (const Bytes& message : replay.Messages) running->Looper.SendRaw(message);
    return running;
}

void RunningBattle::PlaceHeroes(const HeroInfos& his) {
    FC::Assert(his.size() <= Battle->Heros.size(), "too many heroes for one party");
    // All are made before any is placed, so that the passives of each see every arrival.
    // In room of the party's size, checked above: no list is made for them.
    decltype(Battle->Heros) heroes{};
    for (std::size_t slot = 0; slot < his.size(); ++slot) {
        heroes[slot] = QuorinFactory::WarriorFactory().CreateHero(his[slot], *Battle);
    }

    const auto& cells = Battle->Map().RespawnForChamp();
    for (std::size_t slot = 0; slot < his.size(); ++slot) {
        Hero* hero = Battle->Heros[slot] = heroes[slot];
        if (!hero) continue;
        FC::Assert(slot < cells.size(), [&] { return "map " + Battle->Map().Name + " has too few hero start cells"; });
        hero->Prepare4Battle();
        Battle->AddWarriorAt(cells[slot][0], cells[slot][1], hero);
    }
}

void RunningBattle::NoteUnseenStatuses() {
    const auto note = [this](int, int, const Warrior* unit) {
        for (const Buff* buff : unit->Buffs()) UnseenStatuses.insert(buff);
    };
    Battle->Map().ForeachObjs<Warrior>(note);
    // A unit's avatar is made when it arrives, after the rules have heard of the arrival.
    subscriptions.Listen(Battle->OnAddWarrior, note);
}

void RunningBattle::Connect(std::optional<std::string> battleType, int srandSeed, HeroInfos his) {
    Looper.BattleReplay.Init(std::move(battleType), srandSeed, std::move(his));
    LogReplay("init", Looper.BattleReplay);
    loop = Looper.Loop();
    Room.PlayerMe = BattlePVE::PlayerIndex;
    Room.BMS = &Looper;
    Room.RegisterBattleMessageHandlers(Looper);

    subscriptions.Listen(Battle->OnBattleResult, this, &RunningBattle::OnBattleResult);
    subscriptions.Listen(Battle->BattleEnded, this, &RunningBattle::Close);
    subscriptions.Listen(Battle->OnTimeBackEnd, this, &RunningBattle::EndReplaying);
}

void RunningBattle::OnBattleResult(const BattleOutcome& outcome, const std::function<void()>& done) {
    Outcome = outcome;
    if (Context.Presenter) {
        // `done` points into the battle, which an undo or a surrender could free before the result has been shown.
        Context.Presenter->ShowResult(outcome, [battle = Battle, done] { done(); });
    }
    Context.Observer->CheckOnBattleEnd(*Battle, outcome);
    if (!Context.Presenter) done();
}

bool RunningBattle::Step() {
    const auto keepAlive = shared_from_this();
    try {
        if (closed) return false;
        if (!Context.KeepForUndo) return loop.Step();
        const bool going = StepAndKeepCounts();
        if (going) KeepUp(CatchUpPerStep);
        return going;
    } catch (...) {
        Close();
        throw;
    }
}

Routine RunningBattle::Loop(std::shared_ptr<RunningBattle> battle) {
    while (battle->Step()) co_yield NextTick;
}

void RunningBattle::Close() {
    closed = true;
    Looper.Running = false;
    EndReplaying();
}

bool RunningBattle::CanUndo() const {
    if (Looper.BattleReplay.BTType.value_or("").empty()) {
        Log::Info("error timeBackstart on battle");
        return false;
    }
    return Battle->AllPrepared();
}

std::shared_ptr<RunningBattle> RunningBattle::Undo() {
    if (!CanUndo()) return nullptr;

    const auto keepAlive = shared_from_this();
    const BattleReplay& replay = Looper.BattleReplay;
    LogReplay("use", replay);
    Close();
    if (auto next = HandOver()) return next;

    // The new battle takes over the duty to end the replaying; if it cannot be built, this one still has it.
    replaying = true;
    Context.Observer->SetReplaying(true);
    std::shared_ptr<RunningBattle> next;
    try {
        next = Begin(Context, *replay.BTType, replay.SrandSeed, replay.HIs);
    } catch (...) {
        EndReplaying();
        throw;
    }
    next->replaying = std::exchange(replaying, false);
    for (Bytes& message : BattleMessageLooper::FilterReplayMsgs(replay.Messages)) {
        next->Looper.SendRaw(std::move(message));
    }
    return next;
}

bool RunningBattle::CanHandOver() const {
    const std::size_t keep = BattleMessageLooper::KeptLength(Looper.BattleReplay.Messages);
    return Context.KeepForUndo && !keptFailed && countsAt.contains(keep);
}

// The battle kept behind. It hears the same operations as this one, but only once a newer one has come: then the
// older can no longer be undone. Each step notes the observer's counts before the operations that it dispatches, so
// that whichever of them turns out to be the newest, an undo can set the counts back to what they were before it.

bool RunningBattle::StepAndKeepCounts() {
    const auto& record = Looper.BattleReplay.Messages;
    if (record.size() > dispatched) countsAt[dispatched] = Context.Observer->KeepCounts();
    const bool going = loop.Step();
    // A refused command leaves the record; any counts noted after it are of no point of the battle.
    countsAt.erase(countsAt.upper_bound(record.size()), countsAt.end());
    // The end of the deployment is never undone, so the point to go back to may be the end of this step.
    if (BattleMessageLooper::KeptLength(record) == record.size() && !countsAt.contains(record.size()))
        countsAt[record.size()] = Context.Observer->KeepCounts();
    dispatched = record.size();
    return going;
}

void RunningBattle::KeepUp(std::size_t most) {
    const BattleReplay& replay = Looper.BattleReplay;
    if (keptFailed || replay.BTType.value_or("").empty()) return;
    const std::size_t keep = BattleMessageLooper::KeptLength(replay.Messages);
    try {
        if (!kept || keptUpTo > keep) {
            BattleContext quiet{.Run = Context.Run, .Statues = Context.Statues, .AutoSortCard = Context.AutoSortCard};
            kept = Begin(std::move(quiet), *replay.BTType, replay.SrandSeed, replay.HIs);
            kept->NoteUnseenStatuses();
            keptUpTo = 0;
        }
        const std::size_t until = std::min(keep, keptUpTo + most);
        if (until == keptUpTo) return;
        for (; keptUpTo < until; ++keptUpTo) kept->Looper.SendRaw(replay.Messages[keptUpTo]);
        FC::Assert(kept->Step(), "the kept battle has ended before the battle it is kept behind");
    } catch (const std::exception& error) {
        // An undo plays the operations again instead, and meets the same fault there, if it is one of the rules.
        Log::Error(fmt::format("the battle kept for an undo fails: {}", error.what()));
        kept = nullptr;
        keptFailed = true;
    }
}

std::shared_ptr<RunningBattle> RunningBattle::HandOver() {
    if (!CanHandOver()) return nullptr;
    const std::size_t keep = BattleMessageLooper::KeptLength(Looper.BattleReplay.Messages);
    KeepUp(keep);
    if (!kept || keptUpTo != keep) return nullptr;

    std::shared_ptr<RunningBattle> next = std::exchange(kept, nullptr);
    next->Context = Context;
    next->Battle->Observer = Context.Observer;
    next->Battle->AutoSortCard = Context.AutoSortCard;
    next->countsAt = countsAt;
    next->countsAt.erase(next->countsAt.upper_bound(keep), next->countsAt.end());
    next->dispatched = keep;
    Context.Observer->TakeOver(*next->Battle, countsAt.at(keep).get());
    if (Context.Presenter) Context.Presenter->ShowBattle(next);
    next->Looper.SendRaw(WriteBattleMessage(Teams::Player, BattleOp::TimeBackEnd));
    return next;
}

void RunningBattle::EndReplaying() {
    if (std::exchange(replaying, false)) Context.Observer->SetReplaying(false);
}

} // namespace Quorin

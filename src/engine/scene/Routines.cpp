/*
 * Runs coroutines and delayed calls for behaviours, frame by frame. Start runs a routine to its
 * first pause; RunFrame then resumes those whose wait is over, and RunEndOfFrame those waiting for
 * the frame's end. Stopped routines stay in the list, marked as destroyed, until Sweep removes
 * them, so the loops can go on while routines start or stop others.
 */
#include "engine/scene/Routines.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

/// Frame lengths are floats, so fifty frames of 0.02 s fall just short of a second.
constexpr double Slack = 1e-5;

Routine& Innermost(Routine& routine) {
    Routine* nested = routine.Current<Routine>();
    return nested ? Innermost(*nested) : routine;
}

/// Runs on until the routine or one nested in it pauses; false if it ends instead.
bool Advance(Routine& routine, const RunningRoutine& running) {
    while (true) {
        // The nested routine goes first, and its pause holds up the outer one. Once it ends, the
        // outer one steps on in the same frame; if that step pauses on a new nested routine, the
        // loop starts it at once. An exception leaves `paused` false, so a failed routine counts
        // as ended.
        if (Routine* nested = routine.Current<Routine>(); nested && Advance(*nested, running)) return true;
        if (running.IsDestroyed()) return false;
        bool paused = false;
        Guarded([&] { paused = routine.Step(); });
        if (!paused || !routine.Current<Routine>()) return paused;
    }
}

} // namespace

TimeWaiter Seconds(float seconds) {
    return TimeWaiter(static_cast<int>(std::lround(seconds * 1000)));
}

Weak<RunningRoutine> Scheduler::Start(Behaviour& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // The routine may end before its first pause, in which case the returned pointer is already
    // null.
    Resume(running);
    return &running;
}

void Scheduler::StopRoutines(const Behaviour& owner) {
    for (const auto& running : routines)
        if (running->owner == &owner) running->Stop();
}

void Scheduler::StopRoutinesOfInactiveNodes() {
    for (const auto& running : routines)
        if (!running->IsDestroyed() && !running->owner->GetNode().IsActiveInScene()) running->Stop();
}

void Scheduler::Delay(Behaviour& owner, float seconds, std::function<void()> action) {
    const double due = scene.Time() + seconds;
    // Inserting after equal times keeps calls due together in the order they were made.
    calls.insert(std::ranges::upper_bound(calls, due, {}, &DelayedCall::Due),
                 {&owner, due, scene.FrameCount(), std::move(action)});
}

void Scheduler::CancelCalls(const Behaviour& owner) {
    std::erase_if(calls, [&](const DelayedCall& call) { return call.Owner == &owner; });
}

void Scheduler::RunFrame() {
    RunDueCalls();
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        // Routines started during this loop are appended and reached by it, but carry this frame's
        // number and so wait for the next.
        if (running.IsDestroyed() || running.pausedInFrame == scene.FrameCount()) continue;
        try {
            if (IsDue(running)) Resume(running);
        } catch (const std::exception& failedCondition) {
            Log::Exception(failedCondition);
            running.Stop();
        }
    }
}

void Scheduler::RunEndOfFrame() {
    // The count is fixed beforehand, so a routine started here waits for the end of the next
    // frame.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.IsDestroyed() && Innermost(running.routine).Current<EndOfFrameWaiter>()) Resume(running);
    }
}

void Scheduler::Sweep() {
    // The locals of a routine may start others as they are destroyed, so they go after the list is whole again.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : routines)
        if (running->IsDestroyed()) ended.push_back(std::move(running));
    std::erase(routines, nullptr);
    std::erase_if(calls, [](const DelayedCall& call) { return !call.Owner; });
}

void Scheduler::RunDueCalls() {
    const auto isDue = [this](const DelayedCall& call) {
        // A call never runs in the frame that made it, even with a delay of 0, so calls that keep
        // making new ones cannot hold this loop forever.
        return call.Frame < scene.FrameCount() && call.Due <= scene.Time() + Slack;
    };
    for (auto next = std::ranges::find_if(calls, isDue); next != calls.end();
         next = std::ranges::find_if(calls, isDue)) {
        // Taken out of the list before it runs, as the action may add or cancel calls. The search
        // starts over for the same reason.
        const DelayedCall call = std::move(*next);
        calls.erase(next);
        if (call.Owner) Guarded(call.Action);
    }
}

bool Scheduler::IsDue(RunningRoutine& running) const {
    Routine& routine = Innermost(running.routine);
    if (const auto* time = routine.Current<TimeWaiter>())
        return scene.Time() + Slack >= running.pausedAt + time->t / 1000.0;
    // Paused in frame 10 with `f` at 2, it goes on in frame 13; with 0, in frame 11.
    if (const auto* frames = routine.Current<FrameWaiter>())
        return scene.FrameCount() > running.pausedInFrame + frames->f;
    if (const auto* condition = routine.Current<ConditionWaiter>()) return condition->Finished();
    if (const auto* other = routine.Current<std::shared_ptr<ICoroutine>>()) return !*other || (*other)->Finished();
    if (const auto* event = routine.Current<std::shared_ptr<EventWaiter>>()) return !*event || (*event)->IsSet();
    // Whatever else it paused on is over by the next frame, while the end of a frame is left to
    // RunEndOfFrame.
    return !routine.Current<EndOfFrameWaiter>();
}

void Scheduler::Resume(RunningRoutine& running) {
    // Stamped before running, so that the next wait counts from this frame.
    running.pausedInFrame = scene.FrameCount();
    running.pausedAt = scene.Time();
    if (!Advance(running.routine, running)) running.Stop();
}

} // namespace Quorin

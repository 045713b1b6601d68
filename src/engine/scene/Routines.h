#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Lifetime.h"
#include "framework/routines/Routine.h"

namespace Quorin {

class Behaviour;
class Node;
class Scene;

// What a routine started on a behaviour may `co_yield`, besides another routine, which runs to its end first, and
// `ConditionWaiter`. An exception is logged and ends only the innermost routine.

inline constexpr std::monostate NextFrame;
/// After layout and drawing, in the same frame.
inline constexpr EndOfFrameWaiter EndOfFrame;
/// Of scene time; at least until the next frame.
TimeWaiter Seconds(float seconds);

/// A routine that was started on a behaviour. Weak pointers to it turn null when it ends.
class RunningRoutine final : public Mortal {
public:
    RunningRoutine(Behaviour& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

    /// A routine that stops itself goes on to its next pause.
    void Stop() { EndLife(); }

private:
    friend class Scheduler;

    Behaviour* owner;
    Routine routine;
    std::int64_t pausedInFrame = 0;
    double pausedAt = 0;
};

/// Runs the routines and delayed calls of a scene's behaviours.
class Scheduler {
public:
    explicit Scheduler(const Scene& scene) : scene(scene) {}

    Weak<RunningRoutine> Start(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    void StopRoutinesOfInactiveNodes();

    void Delay(Behaviour& owner, float seconds, std::function<void()> action);
    void CancelCalls(const Behaviour& owner);

    void RunFrame();
    void RunEndOfFrame();
    /// Frees what has ended. Never while a routine runs.
    void Sweep();

private:
    struct DelayedCall {
        Weak<Behaviour> Owner;
        double Due;
        std::int64_t Frame;
        std::function<void()> Action;
    };

    void RunDueCalls();
    bool IsDue(RunningRoutine& running) const;
    void Resume(RunningRoutine& running);

    const Scene& scene;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace Quorin

#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Quorin {

/// The handle of a started routine.
class ICoroutine {
public:
    virtual ~ICoroutine() = default;
    virtual bool Finished() const = 0;
};

/// Pauses a routine until the tick after `t` milliseconds have run down.
struct TimeWaiter {
    explicit TimeWaiter(int time) : t(time) {}
    int t;
};

/// Pauses a routine for `f` more ticks than a plain pause.
struct FrameWaiter {
    explicit FrameWaiter(int frame) : f(frame) {}
    int f;
};

/// Pauses a routine of the scene until its frame has been drawn. Elsewhere it is a plain pause.
struct EndOfFrameWaiter {};

/// Pauses a routine until a condition, tested once a tick, holds.
class ConditionWaiter {
public:
    explicit ConditionWaiter(std::function<bool()> handler) : cch(std::move(handler)) {}
    bool Finished() const { return cch(); }

private:
    std::function<bool()> cch;
};

/// Pauses a routine until another one has finished.
class CoroutineWaiter : public ConditionWaiter {
public:
    explicit CoroutineWaiter(std::shared_ptr<ICoroutine> coroutine)
        : ConditionWaiter([coroutine = std::move(coroutine)] { return coroutine->Finished(); }) {}
};

/// Pauses a routine until whoever shares the waiter sets it, or until its time-out (0 for none) runs out.
class EventWaiter {
public:
    explicit EventWaiter(bool autoReset = false, int timeout = 0) : arst(autoReset), interval(timeout), t(timeout) {}

    bool IsSet() const { return set; }
    bool IsAutoReset() const { return arst; }
    bool Expired() const { return expired; }

    void Set() { set = true; }

    /// A waiter that has expired stays expired.
    void Reset() {
        set = false;
        t = interval;
    }

    void TimeElapsed(int te) {
        if (interval <= 0 || expired) return;
        t -= te;
        expired = t <= 0;
    }

private:
    bool set = false;
    bool arst;
    bool expired = false;
    int interval;
    int t;
};

} // namespace Quorin

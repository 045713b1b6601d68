#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "framework/routines/Waiters.h"

namespace Quorin {

/// The plain pause: `co_yield NextTick;`.
inline constexpr std::monostate NextTick;

/// A function that can pause with `co_yield`. It does nothing until it is first stepped.
///
/// The arguments outlive the call that made the routine, so take them by value unless their owner outlives the
/// routine. For the same reason a routine must never be a temporary lambda with captures.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// What a routine can pause with.
    using Pause = std::variant<std::monostate, TimeWaiter, FrameWaiter, EndOfFrameWaiter, ConditionWaiter,
                               std::shared_ptr<EventWaiter>, std::shared_ptr<ICoroutine>, Routine>;

    /// No routine: its first step reports the end.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next pause; false if the routine ended instead. An exception leaves through here and ends the
    /// routine, which its next step reports.
    bool Step();

    /// Steps the innermost nested routine, and every routine around it that thereby stops waiting.
    bool StepNested();

    /// The value of the last pause if it is a `T`, or null.
    template <class T>
    T* Current();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    template <class T>
    std::suspend_always yield_value(T&& value) {
        current = std::forward<T>(value);
        return {};
    }

private:
    friend Routine;

    Pause current;
    std::exception_ptr failure;
};

template <class T>
T* Routine::Current() {
    return handle ? std::get_if<T>(&handle.promise().current) : nullptr;
}

} // namespace Quorin

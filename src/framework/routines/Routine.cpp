#include "framework/routines/Routine.h"

namespace Quorin {

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(handle, taken.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    if (!handle || handle.done()) return false;
    promise_type& promise = handle.promise();
    // A waiter may refer to the routine's locals, so it must not outlast the pause it was made for.
    promise.current = NextTick;
    handle.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !handle.done();
}

bool Routine::StepNested() {
    Routine* nested = Current<Routine>();
    return (nested != nullptr && nested->StepNested()) || Step();
}

} // namespace Quorin

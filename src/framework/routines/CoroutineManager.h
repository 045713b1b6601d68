#pragma once

#include <memory>
#include <vector>

#include "framework/components/Component.h"
#include "framework/routines/Routine.h"

namespace Quorin {

/// Advances each running routine by at most one step a tick, in the order in which they were started.
/// Only the outermost routine's waiters are honoured: inside a nested routine every pause lasts one tick.
class CoroutineManager : public Component, public IFrameDrived {
public:
    std::shared_ptr<ICoroutine> Start(Routine e) { return StartCoroutine(std::move(e), false); }
    std::shared_ptr<ICoroutine> StartCoroutine(Routine e, bool runImmediately);

    /// Unschedules the routine without finishing it. If the tick under way has yet to reach it, it gets that step.
    void Stop(const std::shared_ptr<ICoroutine>& c);

    void OnTimeElapsed(int te) override;

private:
    class Coroutine;

    std::vector<std::shared_ptr<Coroutine>> coroutineList;
};

} // namespace Quorin

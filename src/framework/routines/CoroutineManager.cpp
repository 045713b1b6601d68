/*
 * Runs started routines tick by tick, each wrapped in a `Coroutine` that looks at the routine's
 * last pause and either spends the tick on it or steps the routine. `OnTimeElapsed` drives them
 * all and then drops the finished ones. The handle given to the caller is the same object as the
 * one in the list, so it still answers `Finished` after its removal.
 */
#include "framework/routines/CoroutineManager.h"

namespace Quorin {

class CoroutineManager::Coroutine final : public ICoroutine {
public:
    explicit Coroutine(Routine op) : op(std::move(op)) {}

    bool Finished() const override { return finished; }

    void Next(int te) {
        if (const auto* event = op.Current<std::shared_ptr<EventWaiter>>(); event != nullptr && *event) {
            // Stepping the routine replaces its current pause and may release the last other
            // reference to the event, which `WaitFor` still uses afterwards.
            const std::shared_ptr<EventWaiter> keptPastTheStep = *event;
            WaitFor(*keptPastTheStep, te);
        } else if (!StaysPaused(te)) {
            finished = !op.Step();
        }
    }

private:
    void WaitFor(EventWaiter& event, int te) {
        if (!event.IsSet() && !event.Expired()) {
            // The tick that uses up the time-out still pauses; the routine goes on at the next
            // one.
            event.TimeElapsed(te);
            return;
        }
        finished = !op.Step();
        if (event.IsAutoReset()) event.Reset();
    }

    /// Spends this tick on whatever the routine waits for; false once the wait is over.
    bool StaysPaused(int te) {
        // With 30 ms to wait and ticks of 16 ms, `t` goes to 14, then to -2, and the third tick
        // steps the routine.
        if (auto* time = op.Current<TimeWaiter>(); time != nullptr && time->t > 0) {
            time->t -= te;
            return true;
        }
        if (auto* frames = op.Current<FrameWaiter>(); frames != nullptr && frames->f > 0) {
            --frames->f;
            return true;
        }
        if (const auto* condition = op.Current<ConditionWaiter>()) return !condition->Finished();
        // Once the nested routine ends this is false, so the outer one goes on in the same tick.
        if (auto* nested = op.Current<Routine>()) return nested->StepNested();
        if (const auto* other = op.Current<std::shared_ptr<ICoroutine>>()) return *other && !(*other)->Finished();
        return false;
    }

    bool finished = false;
    Routine op;
};

std::shared_ptr<ICoroutine> CoroutineManager::StartCoroutine(Routine e, bool runImmediately) {
    auto coroutine = std::make_shared<Coroutine>(std::move(e));
    coroutineList.push_back(coroutine);
    // A new routine has no waiter yet, so this runs it to its first pause.
    if (runImmediately) coroutine->Next(0);
    return coroutine;
}

void CoroutineManager::Stop(const std::shared_ptr<ICoroutine>& c) {
    std::erase(coroutineList, c);
}

void CoroutineManager::OnTimeElapsed(int te) {
    // A step may start or stop routines and so change the list. The copy keeps the loop valid, and
    // routines started meanwhile wait for the next tick.
    const auto snapshot = coroutineList;
    for (const auto& coroutine : snapshot) {
        if (!coroutine->Finished()) coroutine->Next(te);
    }
    std::erase_if(coroutineList, [](const auto& coroutine) { return coroutine->Finished(); });
}

} // namespace Quorin

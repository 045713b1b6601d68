/*
 * Steps routines through a CoroutineManager in ticks of 20 ms and checks when each resumes, in
 * which order, and what happens on stop or failure. Routines made by Around note a name and the
 * tick number before and after a pause, so a trace such as "a1 a2 " shows both order and timing.
 * The last tests cover chains of callees, plain and routine, which run as one routine under the
 * manager, by Async2Sync or by calling Step.
 */
#include "framework/routines/CoroutineManager.h"

#include <gtest/gtest.h>

#include "framework/routines/Async.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

class Routines : public testing::Test {
public:
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so the notes of the first tick carry 1.
            ++tick;
            scheduler.OnTimeElapsed(20);
        }
    }
    void Note(const std::string& what) { trace += what + std::to_string(tick) + " "; }

    /// Notes its name before and after the pause.
    template <class Pause>
    Routine Around(std::string name, Pause pause) {
        Note(name);
        co_yield std::move(pause);
        Note(name);
    }
    Routine Do(std::function<void()> action) {
        action();
        co_return;
    }
    template <class Pause>
    int TicksPausedBy(Pause pause) {
        // With true the routine runs to its pause at once, not at the next tick, so the count
        // covers the pause alone.
        const auto handle = scheduler.StartCoroutine(Around("", std::move(pause)), true);
        // The loop gives up after 99 ticks, which is the result for a pause that never ends.
        const int start = tick;
        while (!handle->Finished() && tick - start < 99) Tick();
        return tick - start;
    }

    void Plain(int value) { Note("p" + std::to_string(value) + "@"); }
    void Other(int) { Note("o@"); }
    Routine Timed(int) { return Around("t@", TimeWaiter(1000)); }
    Routine Nothing(int) { return {}; }
    void Fail(int) { throw std::runtime_error("callee failed"); }

    int tick = 0;
    std::string trace;
    CoroutineManager scheduler;
};

TEST_F(Routines, WaitersResumeOnTheTickAfterTheyRanDown) {
    EXPECT_EQ(TicksPausedBy(NextTick), 1);
    // Five ticks of 20 ms use up the 100, and the sixth resumes; 101 needs one tick more.
    EXPECT_EQ(TicksPausedBy(TimeWaiter(100)), 6);
    EXPECT_EQ(TicksPausedBy(TimeWaiter(101)), 7);
    EXPECT_EQ(TicksPausedBy(TimeWaiter(0)), 1);
    EXPECT_EQ(TicksPausedBy(FrameWaiter(3)), 4);
    // A condition is asked on each tick and resumes on the very tick it holds, with none added.
    EXPECT_EQ(TicksPausedBy(ConditionWaiter([this, due = tick + 3] { return tick >= due; })), 3);
    // The awaited routine starts on tick 1 and ends on tick 4. It was started first and is stepped
    // first, so the waiting one goes on in that same tick.
    EXPECT_EQ(TicksPausedBy(CoroutineWaiter(scheduler.Start(Around("", FrameWaiter(2))))), 4);
    EXPECT_EQ(TicksPausedBy(std::make_shared<EventWaiter>()), 99);

    const auto timed = std::make_shared<EventWaiter>(true, 40);
    // The 40 ms take two ticks, and the third resumes.
    EXPECT_EQ(TicksPausedBy(timed), 3);
    EXPECT_EQ(TicksPausedBy(timed), 1) << "a reset does not undo the expiry";
}

TEST_F(Routines, ASetEventResumesAtOnceAndResetsOnlyIfAsked) {
    for (const bool autoReset : {false, true}) {
        const auto event = std::make_shared<EventWaiter>(autoReset);
        const auto handle = scheduler.Start(Around("", event));
        Tick(3);
        event->Set();
        Tick();
        EXPECT_TRUE(handle->Finished());
        // With automatic reset the routine that resumed has cleared the event; otherwise it stays
        // set.
        EXPECT_EQ(event->IsSet(), !autoReset);
    }
}

TEST_F(Routines, NestedRoutinesIgnoreWaitersAndUnwindInOneTick) {
    scheduler.Start(Around("a", Around("b", Around("c", TimeWaiter(1000)))));
    Tick(5);
    // Going in takes a tick for each level. The 1000 ms at the innermost would take 50 ticks but
    // count as one, and all three end in tick 4.
    EXPECT_EQ(trace, "a1 b2 c3 c4 b4 a4 ");
}

TEST_F(Routines, ATickStepsTheRoutinesThatWereThereWhenItBegan) {
    std::shared_ptr<ICoroutine> stopped;
    scheduler.Start(Do([&] {
        // Runs on the first tick, by when `stopped` has been assigned below.
        scheduler.Stop(stopped);
        scheduler.Start(Around("new", NextTick));
    }));
    stopped = scheduler.Start(Around("stopped", NextTick));
    scheduler.Start(Around("waiting", scheduler.Start(Around("awaited", NextTick))));
    Tick(4);
    // Stopped during tick 1, the routine still gets its step there and none after; the new one
    // waits for tick 2.
    EXPECT_EQ(trace, "stopped1 awaited1 waiting1 awaited2 waiting2 new2 new3 ");
    EXPECT_FALSE(stopped->Finished());
}

TEST_F(Routines, AnExceptionEndsTheTickAndTheRoutineEndsAtItsNextStep) {
    const auto failing = scheduler.Start(Do([] { throw std::runtime_error("broken"); }));
    scheduler.Start(Around("later", NextTick));
    EXPECT_EQ(FailureOf([&] { Tick(); }), "broken");
    // The throwing step does not mark it as finished; the next one does.
    EXPECT_FALSE(failing->Finished());
    Tick();
    EXPECT_TRUE(failing->Finished());
    // The exception left tick 1 before this routine had its turn.
    EXPECT_EQ(trace, "later2 ");
}

TEST_F(Routines, AChainWaitsForEachRoutineCallee) {
    AsyncCalleeChain<int> chain;
    chain.Add(this, &Routines::Plain);
    chain.Add(this, &Routines::Other);
    chain.Add(this, &Routines::Timed);
    chain.Add(this, &Routines::Plain);
    scheduler.Start(chain.Invoke(7));
    // Takes out the first of the two entries. The call above has not taken its first step yet, so
    // this and the two additions still count for it.
    chain.Del(this, &Routines::Plain);
    chain.Add(this, &Routines::Nothing);
    chain.Add(this, &Routines::Other);
    Tick();
    // Comes after the first step and so changes only later calls: the running one still goes
    // through Timed.
    chain.Del(this, &Routines::Timed);
    Tick(5);
    // Nothing returns an empty routine, which still costs a tick: hence o@4 after p7@3.
    EXPECT_EQ(trace, "o@1 t@2 t@3 p7@3 o@4 ");

    trace.clear();
    Async::Async2Sync(Around("a", chain.Invoke(8)));
    // Run to its end without a tick, so the number stays 6; Timed is gone and the remaining Plain
    // now follows Other.
    EXPECT_EQ(trace, "a6 o@6 p8@6 o@6 a6 ");
    EXPECT_FALSE(AsyncCalleeChain<>().Invoke().Step());
}

TEST_F(Routines, AChainOfPlainCalleesRunsInOneStepAndStopsAtAFailure) {
    AsyncCalleeChain<int> chain;
    chain.Add(this, &Routines::Plain);
    chain.Add(this, &Routines::Other);
    Routine plain = chain.Invoke(1);
    // No callee pauses, so one step runs both and reports the end.
    EXPECT_FALSE(plain.Step());
    EXPECT_EQ(trace, "p1@0 o@0 ");

    chain.Add(this, &Routines::Fail);
    chain.Add(this, &Routines::Other);
    Routine failing = chain.Invoke(2);
    EXPECT_EQ(FailureOf([&] { failing.Step(); }), "callee failed");
    // The failure ended the chain: another step does not resume with the callee behind it.
    EXPECT_FALSE(failing.Step());
    EXPECT_EQ(trace, "p1@0 o@0 p2@0 o@0 ");
}

} // namespace
} // namespace Quorin

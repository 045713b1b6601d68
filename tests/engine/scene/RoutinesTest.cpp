/*
 * Runs coroutines on a Behaviour and checks when each resumes, what a failure or an inactive node
 * stops, and how delayed calls differ from them. The small routines append a word and the current
 * frame number to one string. The tests compare that string whole, so a missing, extra, late or
 * misordered step shows.
 */
#include "engine/scene/Routines.h"

#include "support/engine/HeadlessTest.h"

namespace Quorin {
namespace {

using namespace Driver;

class SceneRoutines : public HeadlessTest {
protected:
    void Mark(const std::string& name) { story += name + std::to_string(scene.FrameCount()) + " "; }

    Routine Instant() {
        Mark("instant");
        // Without co_return this would be no coroutine and could not give a Routine.
        co_return;
    }
    Routine Sleep() {
        co_yield Seconds(1);
        Mark("slept");
    }
    Routine Fail() {
        co_yield NextFrame;
        throw std::runtime_error("broken");
    }
    Routine Hide() {
        co_yield NextFrame;
        owner.GetNode().SetActive(false);
    }
    Routine Then(Routine first) {
        co_yield std::move(first);
        Mark("then");
    }
    Routine EveryWait(std::shared_ptr<bool> open) {
        co_yield Instant();
        co_yield NextFrame;
        Mark("frame");
        co_yield EndOfFrame;
        Mark("end");
        co_yield Sleep();
        ConditionWaiter opened([open] { return *open; });
        co_yield std::move(opened);
        Mark("open");
    }

    std::string story;
    Behaviour& owner = canvas.AddChild("Owner").Add<Behaviour>();
};

TEST_F(SceneRoutines, StartAtOnceAndHonourEveryWait) {
    const auto open = std::make_shared<bool>(false);
    const Weak<RunningRoutine> running = owner.StartRoutine(EveryWait(open));
    EXPECT_EQ(story, "instant0 ");
    Step(60);
    *open = true;
    Step();
    // A frame lasts 0.02 seconds here, so the one-second sleep begun in frame 1 ends 50 frames
    // later, in frame 51.
    EXPECT_EQ(story, "instant0 frame1 end1 slept51 open61 ");
    EXPECT_FALSE(running);
    // The routine's parameter and the condition's capture held copies, so a count of 1 shows that
    // the finished routine was freed.
    EXPECT_EQ(open.use_count(), 1);
}

TEST_F(SceneRoutines, AFailureEndsOnlyTheInnermost) {
    owner.StartRoutine(Then(Fail()));
    Step();
    EXPECT_EQ(story, "then1 ");
    EXPECT_EQ(std::exchange(log.Errors, {}).size(), 1u);
}

TEST_F(SceneRoutines, StopWithTheirNodeWhileDelayedCallsGoOn) {
    owner.StartRoutine(Sleep());
    owner.StartRoutine(Then(Hide()));
    owner.Invoke(0.1f, [this] { Mark("late"); });
    // Both delays run out in frame 5, and the shorter goes first although it was asked for later.
    owner.Invoke(0.09f, [this] {
        Mark("early");
        owner.Invoke(0, [this] { Mark("next"); });
    });
    Step(10);
    // On an inactive node the routine does not even begin: the handle is empty and the story gets
    // no "instant".
    EXPECT_FALSE(owner.StartRoutine(Instant()));

    owner.GetNode().SetActive(true);
    owner.StartRoutine(Sleep())->Stop();
    owner.Invoke(0, [this] { Mark("cancelled"); });
    owner.CancelInvokes();
    Wait(2);
    EXPECT_EQ(story, "early5 late5 next6 ");
}

} // namespace
} // namespace Quorin

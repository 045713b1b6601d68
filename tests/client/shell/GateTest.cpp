/*
 * Checks the gate that decides which input operations reach their handlers, and the guide that
 * steers it. GateTest registers two events under names and records in heard what gets through, so
 * the expected strings show both admission and order. Restrictions, filters and done listeners
 * build up on the gate until a call with `true` or a reset clears them. The guide is never handed
 * the gate, yet its steps restrict it, so the tests use both together.
 */
#include <gmock/gmock.h>

#include <list>

#include "client/shell/input/GuideManager.h"
#include "client/shell/input/OpDefine.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin {
namespace {

class GateTest : public HeadlessTest {
protected:
    GateTest() {
        gate.AddClickOp(a, "A", [this] { heard += 'a'; });
        gate.AddClickOp(b, "B", [this] { heard += 'b'; });
    }

    std::string ClickBoth() {
        heard.clear();
        a();
        b();
        return heard;
    }

    OpManager gate;
    GuideManager guide;
    Event<> a, b;
    std::string heard;
};

TEST_F(GateTest, RestrictsByNameAndByEvent) {
    EXPECT_EQ(ClickBoth(), "ab");
    // The flag says whether earlier restrictions are dropped first. B alone is let in, then A is
    // added with `false`, then B is taken out again. The last call starts over with event b, so
    // B's exclusion no longer counts.
    gate.SetOnlyValidOp("B", true);
    EXPECT_EQ(ClickBoth(), "b");
    gate.SetOnlyValidOp("A", false);
    EXPECT_EQ(ClickBoth(), "ab");
    gate.SetInvalidOp("B", false);
    EXPECT_EQ(ClickBoth(), "a");
    gate.SetOnlyEvent(&b, true);
    EXPECT_EQ(ClickBoth(), "b");

    // Added to the event itself, past the gate, so shutting the gate does not silence it.
    a.Add(this, [this] { heard += '!'; });
    guide.SetGuideNone();
    EXPECT_EQ(ClickBoth(), "!") << "a listener outside the gate still hears";
    EXPECT_TRUE(gate.UnderControl());
    gate.ResetValid();
    EXPECT_FALSE(gate.UnderControl());
}

TEST_F(GateTest, TheFirstRegistrationFixesTheName) {
    // The event already carries the name A, so a handler under another name is dropped. Handlers
    // under the same name are added in order, even when they are alike.
    gate.AddClickOp(a, OpDefine::DefaultOpName, [this] { heard += "never"; });
    gate.AddClickOp(a, "A", [this] { heard += '2'; });
    gate.AddClickOp(a, "A", [this] { heard += '2'; });
    EXPECT_EQ(ClickBoth(), "a22b");
}

TEST_F(GateTest, ANewEventAtADeadOnesAddressStartsAfresh) {
    // The new event has the old one's address. A registration remembered by address alone would
    // keep the name A and refuse "Other".
    a = {};
    gate.AddClickOp(a, "Other", [this] { heard += 'n'; });
    EXPECT_EQ(ClickBoth(), "nb");
}

TEST_F(GateTest, EveryPlainFilterIsAskedInTurnButOnlyTheFirstOfTheOthers) {
    // For a, the first plain filter refuses, so the second never writes its '?'. For b both
    // accept, and of the two filters with a third parameter only the first is asked, so the
    // refusal of the second does not count.
    gate.SetOnlyEvent(&a, true, {}, [this](OpEvent event, const OpArgs&) { return event == &b; });
    gate.SetOnlyEvent(&b, false, {}, [this](OpEvent, const OpArgs&) { return heard += '?', true; });
    gate.SetMultOnlyEvent({}, false, {}, [](OpEvent, const OpArgs&, bool&) { return true; });
    gate.SetMultOnlyEvent({}, false, {}, [](OpEvent, const OpArgs&, bool&) { return false; });
    EXPECT_EQ(ClickBoth(), "?b");
}

TEST_F(GateTest, DoneListenersHearEachAdmittedOpEvenWhenOneLeavesDuringTheCall) {
    // A list keeps its elements in place, so the reference each listener holds to its own entry
    // stays valid as more are added.
    std::list<OpedListener> made;
    const auto listener = [this, &made](char name, bool leave) {
        OpedListener& self = made.emplace_back();
        self =
            std::make_shared<const std::function<void(OpEvent, bool)>>([this, name, leave, &self](OpEvent, bool done) {
                heard += done ? name : '-';
                if (leave) gate.RemoveOpedListener(self);
            });
        return self;
    };
    gate.AddOpedListener(listener('1', false));
    EXPECT_EQ(ClickBoth(), "a1b1") << "with no restriction, every op passes and is done";

    // Starting over also drops listener '1'. Click a gives '?' and is refused by the second
    // filter; click b gives '?', 'b', 'x' and 'y'. Listener x removes itself during that call, and
    // y must still be reached.
    gate.SetOnlyEvent(&a, true, listener('x', true), [this](OpEvent, const OpArgs&) { return heard += '?', true; });
    gate.SetOnlyEvent(&b, false, listener('y', false), [this](OpEvent event, const OpArgs&) { return event == &b; });
    EXPECT_EQ(ClickBoth(), "??bxy") << "both events are let in, and both filters must accept";
    EXPECT_EQ(ClickBoth(), "??by") << "the one that left is gone from the next op";
    gate.SetOnlyValidOp(OpDefine::NoneOp, true);
    gate.AddOpedListener(listener('z', false));
    EXPECT_EQ(ClickBoth(), "") << "a refused op tells no one";
}

TEST_F(GateTest, AFilterSeesTheArgumentsAsRaisedAndTheRecogniserCountsTheGate) {
    CountedEvent<> plain;
    PositionEvent position;
    DragEvent drag;
    Event<const PointerEvent&> enter;
    gate.AddClickOp(plain, "Plain", [] {});
    gate.AddEventHandler_ClickPosOp(position, "Position", [](float, float) {});
    gate.AddEventHandle_EndDragOp(drag, "Drag", [](float, float, float, float) {});
    gate.AddPointerEnterCallback(enter, "Enter", [](const PointerEvent&) {});
    // A second handler for the same event must not add a second gate listener, which the count of
    // 1 below checks.
    gate.AddEventHandler_ClickPosOp(position, "Position", [](float, float) {});
    EXPECT_EQ(plain.Count, 1);
    EXPECT_EQ(position.Count, 1) << "one gate listener an event";
    EXPECT_EQ(drag.Count, 1);

    std::vector<OpArgs> seen;
    // Accepts everything and keeps the arguments, so seen follows the order of the five calls
    // below.
    gate.SetMultOnlyEvent({}, true, {}, [&](OpEvent, const OpArgs& args, bool&) { return seen.push_back(args), true; });
    const PointerEvent record{.Position = {3, 4}, .Button = PointerButton::Right};
    a();
    plain();
    position(1, 2);
    drag(1, 2, 3, 4);
    enter(record);
    ASSERT_EQ(seen.size(), 5);
    EXPECT_THAT(seen[0], testing::IsEmpty());
    EXPECT_THAT(seen[1], testing::IsEmpty());
    const auto floats = [](const OpArgs& args) {
        std::vector<float> numbers;
        for (const auto& arg : args) numbers.push_back(std::get<float>(arg));
        return numbers;
    };
    EXPECT_THAT(floats(seen[2]), testing::ElementsAre(1, 2));
    EXPECT_THAT(floats(seen[3]), testing::ElementsAre(1, 2, 3, 4));
    ASSERT_EQ(seen[4].size(), 1);
    EXPECT_EQ(std::get<PointerEvent>(seen[4][0]).Position, record.Position);
    EXPECT_EQ(std::get<PointerEvent>(seen[4][0]).Button, PointerButton::Right);
}

TEST_F(GateTest, AGuideStepHearsOfItsTargetOnceAndMaySetTheNext) {
    // A later registration under the same name replaces the earlier one, so "First" means a, and
    // the lone click on b is not heard.
    guide.AddGuideTarget("First", b, canvas);
    guide.AddGuideTarget("First", a, canvas);
    guide.AddGuideTarget("Second", b, canvas);
    // The callback sets the next step while it is still running and writes '1' afterwards, so it
    // has to outlive its own replacement. The second step's callback also runs once: the last
    // round gives only 'b'.
    guide.SetGuideTarget("First", true, [this](OpEvent) {
        guide.SetGuideTarget("Second", true, [this](OpEvent) { heard += '2'; });
        heard += '1';
    });
    b();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(ClickBoth(), "a1b2");
    EXPECT_EQ(ClickBoth(), "b");
}

TEST_F(GateTest, AnUnknownOrDestroyedTargetAdmitsNothing) {
    Node& gone = canvas.AddChild();
    guide.AddGuideTarget("Gone", a, gone);
    // The event is still alive, but a target whose node is destroyed counts as unknown.
    gone.Destroy();
    for (const std::string name : {"Unknown", "Gone"}) {
        guide.SetGuideTarget(name, true);
        EXPECT_EQ(ClickBoth(), "");
        EXPECT_EQ(log.Messages.back(), "can not find guide op target " + name);
    }
}

TEST_F(GateTest, ADragEndsItsStepOnlyWhenTheFilterSaysSo) {
    DragEvent drag;
    gate.AddEventHandle_DraggingOp(drag, "Drag", [this](float, float, float, float) { heard += 'd'; });
    guide.AddGuideTarget("Drag", drag, canvas);
    guide.SetGuideTargetWithMultFilter(
        {"Drag"}, true, [this](OpEvent) { heard += '!'; },
        [](OpEvent, const OpArgs& args, bool& done) {
            // The filter reports two things: whether the drag is let in, and through done whether
            // it ends the step. The drag (2, 5) is refused, so its done has no effect. The next
            // one passes and ends the step, giving "d!", and the last is let in without a second
            // '!'.
            done = std::get<float>(args.at(2)) == 2;
            return std::get<float>(args.at(3)) == 0;
        });
    drag(0, 0, 1, 0);
    drag(0, 0, 2, 5);
    drag(0, 0, 2, 0);
    drag(0, 0, 2, 0);
    EXPECT_EQ(heard, "dd!d");
}

} // namespace
} // namespace Quorin

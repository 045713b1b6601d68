#include <gmock/gmock.h>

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
    gate.SetOnlyValidOp("B", true);
    EXPECT_EQ(ClickBoth(), "b");
    gate.SetOnlyValidOp("A", false);
    EXPECT_EQ(ClickBoth(), "ab");
    gate.SetInvalidOp("B", false);
    EXPECT_EQ(ClickBoth(), "a");
    gate.SetOnlyEvent(&b, true);
    EXPECT_EQ(ClickBoth(), "b");

    a.Add(this, [this] { heard += '!'; });
    guide.SetGuideNone();
    EXPECT_EQ(ClickBoth(), "!") << "a listener outside the gate still hears";
    EXPECT_TRUE(gate.UnderControl());
    gate.ResetValid();
    EXPECT_FALSE(gate.UnderControl());
}

TEST_F(GateTest, TheFirstRegistrationFixesTheName) {
    gate.AddClickOp(a, OpDefine::DefaultOpName, [this] { heard += "never"; });
    gate.AddClickOp(a, "A", [this] { heard += '2'; });
    EXPECT_EQ(ClickBoth(), "a2b");
}

TEST_F(GateTest, ANewEventAtADeadOnesAddressStartsAfresh) {
    a = {};
    gate.AddClickOp(a, "Other", [this] { heard += 'n'; });
    EXPECT_EQ(ClickBoth(), "nb");
}

TEST_F(GateTest, EveryPlainFilterIsAskedInTurnButOnlyTheFirstOfTheOthers) {
    gate.SetOnlyEvent(&a, true, {}, [this](OpEvent event, const OpArgs&) { return event == &b; });
    gate.SetOnlyEvent(&b, false, {}, [this](OpEvent, const OpArgs&) { return heard += '?', true; });
    gate.SetMultOnlyEvent({}, false, {}, [](OpEvent, const OpArgs&, bool&) { return true; });
    gate.SetMultOnlyEvent({}, false, {}, [](OpEvent, const OpArgs&, bool&) { return false; });
    EXPECT_EQ(ClickBoth(), "?b");
}

TEST_F(GateTest, AGuideStepHearsOfItsTargetOnceAndMaySetTheNext) {
    guide.AddGuideTarget("First", b, canvas);
    guide.AddGuideTarget("First", a, canvas);
    guide.AddGuideTarget("Second", b, canvas);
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

/*
 * Drives the pointer over planes in the world and over a button, and checks which handler hears
 * which gesture. A press becomes a click or a drag by the distance moved, and a long or short
 * click by the time held. A handler hears a gesture if it is enabled, listens for that kind and is
 * not covered by the interface; otherwise the gesture may pass to a handler beneath. The fixture
 * notes events as strings in one list, which Take() empties.
 */
#include <fmt/format.h>

#include "client/shell/input/ClickEventHandler.h"
#include "client/shell/input/PointerBehaviours.h"
#include "engine/input/Collider.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A world unit is 100 pixels, and the world's origin is the middle of the screen.
class PointerTest : public ClientTest {
protected:
    // The plane reaches five units from the middle to each side, and a higher order puts it on top
    // of a lower one.
    static ClickEventHandler& Plane(int order) {
        return ClickEventHandler::Get(Ui::Box().Size(10).Order(order).With<Collider>().Into(Scene::Instance().Root()));
    }

    // The lambda accepts any count of numbers, so it fits a click with two and the end of a drag
    // with four, such as "end 1.0 1.0 3.0 1.0".
    auto Note(std::string what) {
        return [this, what](auto... numbers) { heard.push_back((what + ... + fmt::format(" {:.1f}", numbers))); };
    }

    void ListenTo(ClickEventHandler& handler) {
        AddClickPosOp(handler, Note("click"));
        AddRightClickPosOp(handler, Note("right"));
        AddStartDragOp(handler, Note("start"));
        AddEndDragOp(handler, Note("end"));
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, TellsAClickFromADragByDistance) {
    ListenTo(Plane(0));
    // Thirty pixels are still a click, and it is reported where the press began: (1060 - 960) /
    // 100 = 1.0, not 1.3.
    Driver::Drag({1060, 640}, {1090, 640});
    EXPECT_THAT(Take(), ElementsAre("click 1.0 1.0"));

    Driver::Press({1060, 640});
    // Thirty-three pixels start the drag. Its start is reported at the press as well, not where
    // the distance was passed.
    Driver::Hover({1093, 640});
    Driver::Hover({1260, 640});
    Driver::Release({1260, 640});
    EXPECT_THAT(Take(), ElementsAre("start 1.0 1.0", "end 1.0 1.0 3.0 1.0"));

    Driver::Click({760, 640}, PointerButton::Right);
    EXPECT_THAT(Take(), ElementsAre("right -2.0 1.0"));
}

TEST_F(PointerTest, HoveringStopsDuringAPress) {
    AddMovingOp(Plane(0), Note("move"));
    Driver::Hover({1060, 640});
    EXPECT_THAT(Take(), ElementsAre("move 1.0 1.0"));
    Driver::Press({1060, 640});
    // Discards whatever the press itself raised, so that the next check sees the move alone.
    Take();
    Driver::Hover({1070, 640});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PointerTest, APressOnTheInterfaceIsIgnoredForTheWholeGesture) {
    ListenTo(Plane(0));
    Ui::Box().Size(100).Blocking().Into(*Views().MapMaskCanvas);
    // The press lands on the box and the release beside it, over the open plane; where the press
    // began decides for both.
    Driver::Drag({960, 540}, {1300, 540});
    Driver::Click({960, 540}, PointerButton::Right);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PointerTest, AHandlerOnTopPassesOnWhatItDoesNotWant) {
    ListenTo(Plane(0));
    ClickEventHandler& top = Plane(1);
    // The top plane wants clicks and no drags, so the drag goes to the plane below. Once disabled,
    // it lets clicks through too.
    AddClickPosOp(top, Note("top"));
    Driver::Click({1060, 640});
    Driver::Drag({1060, 640}, {1260, 640});
    top.SetHandlerEnable(false);
    Driver::Click({1060, 640});
    EXPECT_THAT(Take(), ElementsAre("top 1.0 1.0", "start 1.0 1.0", "end 1.0 1.0 3.0 1.0", "click 1.0 1.0"));
}

TEST_F(PointerTest, TheThresholdItselfIsStillAClick) {
    ListenTo(Plane(0));
    Driver::Press({1060, 640});
    // Thirty across and ten up make about 31.6 pixels, between the 30 that stay a click and the 33
    // that start a drag.
    Driver::Hover({1090, 650});
    Driver::Release({1090, 650});
    EXPECT_THAT(Take(), ElementsAre("click 1.0 1.0"));
}

TEST_F(PointerTest, APressBeneathAnotherColliderOrADragNoOneWantsRaisesNothing) {
    ClickEventHandler& bottom = Plane(0);
    ListenTo(bottom);
    ClickEventHandler& top = Plane(1);
    AddClickPosOp(top, Note("top"));
    // Puts the pointer over both planes, so that the direct calls to the bottom one find the top
    // one hit first.
    Driver::Hover({1060, 640});
    bottom.OnColliderPress();
    bottom.OnColliderRelease();
    EXPECT_THAT(Take(), IsEmpty()) << "the ray's first collider is another's";

    bottom.SetHandlerEnable(false);
    Driver::Drag({1060, 640}, {1260, 640});
    EXPECT_THAT(Take(), IsEmpty()) << "no enabled handler beneath listens for drags";
}

TEST_F(PointerTest, AHoldIsOneLongClickAndNoShortOneEvenOnAGreyButton) {
    auto& button = game.Show(Ui::Box().Size(100).Blocking().With<LongClickBtn>()).Get<LongClickBtn>();
    AddLongClickOp(button, OpDefine::LongClickSkillBtn, Note("long"));
    AddShortClickOp(button, OpDefine::ClickSkillBtn, Note("short"));
    button.SetInteractable(false);
    // Half a second exactly already counts as long, and holding for 1.2 seconds raises no second
    // long click.
    for (const float seconds : {0.49f, 0.5f, 1.2f, 0.1f}) {
        Driver::Press(button);
        // The frame of the press counts too.
        for (int frame = 0; frame < 10; ++frame)
            Application::Instance().RunFrame((seconds - Driver::FrameSeconds) / 10);
        Driver::Release(button);
    }
    EXPECT_THAT(Take(), ElementsAre("short", "long", "long", "short"));
}

} // namespace
} // namespace Quorin

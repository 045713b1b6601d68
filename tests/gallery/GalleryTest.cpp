/*
 * Opens the gallery without a real display at several window sizes and works its controls as a
 * player would. Every action is judged by the status text it leaves. The steps build on each
 * other: where a click must do nothing, the status of the step before has to remain.
 */
#include "gallery/Gallery.h"

#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/window/Window.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin {
namespace {

using namespace Driver;

class GalleryAtSize : public HeadlessTest, public testing::WithParamInterface<Vector2> {
protected:
    // The result is dereferenced unchecked, so the name must exist in the scene.
    Node& Named(std::string_view name) { return *scene.Root().FindDescendant(name); }
    const std::string& Status() { return gallery.Status->GetText(); }

    Gallery& gallery = Gallery::Open();
};

TEST_P(GalleryAtSize, EveryControlIsOnScreenAndWorks) {
    Window::Instance().SetMode(WindowMode::Windowed, GetParam());
    Step();
    // Cutting a rectangle by the screen leaves it unchanged only if it lies wholly inside.
    for (const Node* band : gallery.GetNode().Children())
        for (const Node* panel : band->Children())
            EXPECT_EQ(panel->ScreenRect().Intersection({{}, GetParam()}), panel->ScreenRect());

    Click(Named("Unavailable"));
    EXPECT_EQ(Status(), "amount 65");
    Click(Named("Tell"));
    EXPECT_EQ(Status(), "telling");
    Click(Named("Amount"));
    EXPECT_EQ(Status(), "amount 50");
    // The pointer ends in the window's far corner, well past the slider, so the amount must stop
    // at 100.
    Drag(Named("Amount"), GetParam());
    EXPECT_EQ(Status(), "amount 100");

    Click(Named("Season"));
    Click(Showing("Autumn"));
    EXPECT_EQ(Status(), "season 2");
    EXPECT_EQ(gallery.Season->List(), nullptr);

    Click(Named("Name"));
    Type("勇者");
    HitKey(Key::Enter);
    EXPECT_EQ(Status(), "name 勇者");

    TurnWheel(Named("List"), -50);
    EXPECT_EQ(Status(), "list at 0.0");
    Click(Named("Entry 19"));
    EXPECT_EQ(Status(), "Entry 19");

    Drag(Named("ATK"), Named("PT"));
    EXPECT_EQ(Status(), "ATK on PT");
    // The corner of the rectangle lies outside the round shape: 0.45 off centre on both axes is
    // about 0.64, beyond the radius of 0.5. The status therefore stays as the drag left it.
    Click(Named("Round").ScreenRect().PointAt({0.05f, 0.05f}));
    EXPECT_EQ(Status(), "ATK on PT");
    Click(Named("Round"));
    EXPECT_EQ(Status(), "round");
    Click(Named("Token"));
    EXPECT_EQ(Status(), "token");

    Click(Named("Spotlight"));
    Click(Named("Round"));
    Click(Named("Token"));
    // While the spotlight is on, the clicks on the other two controls must not get through; its
    // own control still answers.
    EXPECT_EQ(Status(), "spotlight on");
    Click(Named("Spotlight"));
    EXPECT_EQ(Status(), "spotlight off");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryAtSize,
                         testing::Values(Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{2560, 1080},
                                         Vector2{1024, 768}, Vector2{3840, 2160}));

} // namespace
} // namespace Quorin

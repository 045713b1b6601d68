#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin::Ui {
namespace {

class LayoutTest : public HeadlessTest {
protected:
    /// In the bottom left corner, so that screen rectangles count from the element's own corner.
    Element Place(Element element) { return element.At(Anchor::BottomLeft).Into(canvas); }

    static std::vector<Rect> ChildRects(Element parent) {
        std::vector<Rect> rects;
        for (const Node* child : parent->Children())
            if (child->IsActive()) rects.push_back(child->ScreenRect());
        return rects;
    }
};

TEST_F(LayoutTest, FlowsPlaceTheirChildren) {
    const auto a = [] { return Box().Size(40, 20); };
    const auto b = [] { return Box().Size(20, 40); };
    const struct {
        const char* Name;
        Element Parent;
        Vector2 Size;
        std::vector<Rect> Children;
    } cases[] = {
        {"row", Row(a(), a().Hidden(), b()).Gap(10).Padding(5), {80, 50}, {{{5, 15}, {45, 35}}, {{55, 5}, {75, 45}}}},
        {"column", Column(a(), b()).AlignX(Alignment::End), {40, 60}, {{{0, 40}, {40, 60}}, {{20, 0}, {40, 40}}}},
        {"spread",
         Row(a(), b()).Width(100).AlignX(Alignment::Stretch).AlignY(Alignment::Start),
         {100, 40},
         {{{0, 20}, {40, 40}}, {{80, 0}, {100, 40}}}},
        {"grow",
         Row(Box().Grow(1).Stretch(), b(), Box().Grow(3).Stretch()).Width(100),
         {100, 40},
         {{{0, 0}, {20, 40}}, {{20, 0}, {40, 40}}, {{40, 0}, {100, 40}}}},
        {"stack", Stack(a(), b().At(Anchor::TopRight, {5, 0})), {40, 20}, {{{0, 0}, {40, 20}}, {{25, -20}, {45, 20}}}},
        {"grid that wraps",
         Grid(0, a(), a(), b()).Gap(10).Width(100),
         {100, 90},
         {{{0, 60}, {40, 80}}, {{50, 60}, {90, 80}}, {{10, 0}, {30, 40}}}},
        {"anchors",
         Box(Box().Fill({1, 2, 3, 4}), Box().Height(10).Dock(Anchor::Top, 5), Box().Dock(Anchor::Left).Width(8))
             .Size(100),
         {100, 100},
         {{{1, 4}, {97, 98}}, {{5, 85}, {95, 95}}, {{0, 0}, {8, 100}}}},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(Place(given.Parent)->Size(), given.Size) << given.Name;
        EXPECT_EQ(ChildRects(given.Parent), given.Children) << given.Name;
    }
}

TEST_F(LayoutTest, SizesAreNeverStale) {
    const Element first = Box().Size(10);
    const Element second = Box().Size(10);
    const Element row = Row(first, second);
    const Element panel = Place(Stack(row).Padding(1));
    EXPECT_EQ(panel->Size(), (Vector2{22, 12}));

    second->SetAnchoredPosition({0, 25});
    first->SetActive(false);
    EXPECT_EQ(second->ScreenRect(), (Rect{{1, 26}, {11, 36}}));

    panel.Hidden();
    first->SetWidth(30);
    first->SetActive(true);
    EXPECT_EQ(panel->Size(), (Vector2{42, 12}));

    // Zeroing the position of a new child, as views do, must not pull it out of line.
    const Element third = Box().Size(10).Into(row);
    third->SetPosition({});
    EXPECT_EQ(third->Position(), (Vector2{20, 0}));
}

TEST_F(LayoutTest, TextWrapsToWhatItsAncestorsAllow) {
    const auto words = [] { return Label("one two three four five six seven eight nine ten").FontSize(32); };
    const Element free = Place(words());
    EXPECT_EQ(free->Size().y, 40);

    for (const Element text : {words(), words().Grow()}) {
        const Element panel = Place(Column(Row(Box().Size(100, 10), text)).Padding(10).MaxWidth(420));
        EXPECT_LE(panel->Size().x, 420);
        EXPECT_EQ(panel->Size().y, 3 * 40 + 20);
        Text& label = text.Get<Text>();
        EXPECT_EQ(label.RangeRects(0, label.CharacterCount()).size(), 3u);

        label.SetText("one");
        EXPECT_EQ(panel->Size().y, 40 + 20);
    }
}

TEST_F(LayoutTest, ACanvasKeepsTheReferenceScreenInView) {
    const Element corner = Box().Size(100).At(Anchor::TopRight).Into(canvas);
    scene.SetScreenSize({960, 720});
    EXPECT_EQ(canvas.Size(), (Vector2{1920, 1440}));
    EXPECT_EQ(corner->ScreenRect(), (Rect{{910, 670}, {960, 720}}));

    scene.SetScreenSize({2560, 1080});
    EXPECT_EQ(canvas.Size(), (Vector2{2560, 1080}));
    canvas.Get<Canvas>()->SetMatch(Canvas::Match::Width);
    EXPECT_FLOAT_EQ(canvas.Size().y, 810);
}

TEST_F(LayoutTest, APictureKeepsItsProportionsAndItsSizeInTheWorld) {
    const auto sprite = std::make_shared<Sprite>(Sprite::Whole(Texture::Create(Bitmap(200, 100)), 2));
    EXPECT_EQ(Place(Picture(sprite).Height(200))->Size(), (Vector2{400, 200}));
    const Element picture = Place(Picture(sprite));
    EXPECT_EQ(picture->Size(), (Vector2{100, 50}));
    EXPECT_EQ(picture.Into(scene.Root())->Size(), (Vector2{1, 0.5f}));
}

} // namespace
} // namespace Quorin::Ui

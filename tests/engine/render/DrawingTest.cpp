#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/render/InkedOutline.h"
#include "engine/render/Painter.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "engine/window/Window.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin::Ui {
namespace {

constexpr Pixel RedPixel{0, 0, 255, 255};
constexpr Pixel BluePixel{255, 0, 0, 255};

SpriteRef SpriteOf(Bitmap bitmap, Insets border = {}) {
    return std::make_shared<Sprite>(Sprite::Whole(Texture::Create(std::move(bitmap)), 1, border));
}

/// Red, with a blue band of 8 along the top.
SpriteRef Banded(Insets border = {}) {
    Bitmap bitmap(32, 32, RedPixel);
    std::fill_n(bitmap.Pixels.begin(), 32 * 8, BluePixel);
    return SpriteOf(std::move(bitmap), border);
}

/// The largest difference of a colour channel between two shots of one size. Shots of other sizes, or empty ones, say
/// nothing of each other and count as far apart as can be.
int WorstDifference(const Bitmap& one, const Bitmap& other) {
    constexpr int Unlike = 256;
    if (one.Width != other.Width || one.Height != other.Height || one.Pixels.empty()) return Unlike;
    int worst = 0;
    for (std::size_t i = 0; i < one.Pixels.size(); ++i) {
        const Pixel a = one.Pixels[i], b = other.Pixels[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return worst;
}

/// How many corners of the pieces lie on a side of another piece rather than at its ends: along such a side, pixels
/// come out drawn twice or not at all.
int CornersOnSides(const std::vector<std::vector<Vector2>>& pieces) {
    int found = 0;
    for (const auto& piece : pieces)
        for (const auto& other : pieces)
            for (std::size_t i = 0; &piece != &other && i < other.size(); ++i) {
                const Vector2 from = other[i], to = other[(i + 1) % other.size()];
                for (const Vector2 corner : piece) {
                    const float along = (corner - from).x * (to - from).x + (corner - from).y * (to - from).y;
                    if (corner != from && corner != to && std::abs(Cross(to - from, corner - from)) < 1e-3f &&
                        along > 0 && along < (to - from).SquaredLength())
                        ++found;
                }
            }
    return found;
}

using Drawing = HeadlessTest;

TEST_F(Drawing, PixelsComeOutAsDescribed) {
    const auto flashed = [](Image& image) { image.Flash = Color::White; };
    const Element hole = Box(Solid({}).Size(100)).Size(20);
    hole->Clipping = Clipping::Outside;
    struct Probe {
        Vector2 Point;
        std::uint32_t Rgb;
    };
    const struct {
        const char* Name;
        Element Drawn;
        std::vector<Probe> Probes;
    } cases[] = {
        {"upright", Picture(Banded()), {{{50, 85}, 0x0000ff}, {{50, 65}, 0xff0000}}},
        {"sliced", Picture(Banded(10)), {{{50, 95}, 0x0000ff}, {{50, 85}, 0xff0000}}},
        {"turned", Picture(Banded()).Rotate(90), {{{10, 50}, 0x0000ff}, {{50, 90}, 0xff0000}}},
        {"mirrored", Picture(Banded()).Scale({1, -1}), {{{50, 10}, 0x0000ff}}},
        {"grey", Stack(Picture(Banded()).Stretch()).Grey(), {{{50, 50}, 0x4c4c4c}}},
        {"faded", Stack(Solid(Color::White.WithAlpha(0.5f)).Stretch()).Alpha(0.5f), {{{50, 50}, 0x404040}}},
        {"added", Picture(Banded()).Add(Solid(Color::Hex(0x00ff00)).Fill().Additive()), {{{50, 50}, 0xffff00}}},
        {"flashed", Picture(Banded()).Edit<Image>(flashed), {{{50, 50}, 0xffffff}}},
        {"filled", Picture(Banded()).Filled(FillMethod::FromBottom, 0.5f), {{{50, 45}, 0xff0000}, {{50, 55}, 0}}},
        {"swept",
         Solid({}).Filled(FillMethod::Clockwise, 0.3f),
         {{{97, 97}, 0xffffff}, {{90, 45}, 0xffffff}, {{90, 20}, 0}}},
        {"clipped",
         Box(Box(Solid({}).Size(100)).Size(100, 20).At(Anchor::Top).Clip()),
         {{{50, 85}, 0xffffff}, {{50, 75}, 0}}},
        {"hole", Box(hole), {{{50, 50}, 0}, {{50, 65}, 0xffffff}, {{35, 50}, 0xffffff}, {{65, 35}, 0xffffff}}},
    };
    const Element row = Row().At(Anchor::BottomLeft).Into(canvas);
    for (const auto& given : cases) row.Add(given.Drawn.Size(100));

    application.Screenshot().SavePng(folder / "shot.png");
    const Bitmap shot = Bitmap::Load(folder / "shot.png");
    for (int left = 0; const auto& given : cases) {
        for (const Probe& probe : given.Probes) {
            const Pixel pixel = shot.At(left + static_cast<int>(probe.Point.x), 1079 - static_cast<int>(probe.Point.y));
            EXPECT_EQ(static_cast<std::uint32_t>(pixel.r << 16 | pixel.g << 8 | pixel.b), probe.Rgb) << given.Name;
        }
        left += 100;
    }
}

TEST_F(Drawing, PicturesStayThemselvesWhenTheSharedSheetOverflows) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    Picture(SpriteOf(Bitmap(4, 4, BluePixel))).Size(3).Offset({-1.5f, 0}).Into(scene.Root());
    Image& changing = Picture().Size(3).Offset({1.5f, 0}).Into(scene.Root()).Get<Image>();

    // Each kept, so that it keeps its room: the sheet fills at every size. Read from files, so that each holds little
    // once it is uploaded.
    std::vector<SpriteRef> kept;
    for (int frame = 0; frame < 345; ++frame) {
        const Pixel color{0, static_cast<std::uint8_t>(frame % 8 * 30), 0, 255};
        const auto file = folder / fmt::format("{}.png", frame % 8);
        if (frame < 8) Bitmap(300, 300, color).SavePng(file);
        kept.push_back(std::make_shared<Sprite>(Sprite::Whole(Texture::Create(Bitmap::Load(file), file))));
        changing.SetSprite(kept.back());
        const Bitmap shot = application.Screenshot();
        ASSERT_EQ(shot.At(299, 0), BluePixel) << frame;
        ASSERT_EQ(shot.At(300, 0), color) << frame;
    }
    EXPECT_EQ(Window::Instance().LastDrawn().SheetSide, 4000);
}

TEST_F(Drawing, APictureThatReplacesAnotherTakesItsRoomOnTheSharedSheet) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    Picture(SpriteOf(Bitmap(4, 4, BluePixel))).Size(3).Offset({-1.5f, 0}).Into(scene.Root());
    Image& changing = Picture().Size(3).Offset({1.5f, 0}).Into(scene.Root()).Get<Image>();

    // As a label whose text or size changes every frame: the first sheet holds 16 of these, and once they had filled
    // it, it grew to the largest.
    for (int frame = 0; frame < 400; ++frame) {
        const Pixel color{0, static_cast<std::uint8_t>(frame), 0, 255};
        changing.SetSprite(SpriteOf(Bitmap(300 - frame % 3, 300, color)));
        const Bitmap shot = application.Screenshot();
        ASSERT_EQ(shot.At(299, 0), BluePixel) << frame;
        ASSERT_EQ(shot.At(300, 150), color) << frame;
    }
    EXPECT_EQ(Window::Instance().LastDrawn().SheetSide, 1400);
}

TEST_F(Drawing, ASharedSheetThatFillsLongAfterItWasStartedKeepsItsSize) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    Picture(SpriteOf(Bitmap(4, 4, BluePixel))).Size(3).Offset({-1.5f, 0}).Into(scene.Root());

    // A picture every 40 frames, each hidden but kept once the next shows, as the views of screens gone by are: the
    // first sheet holds 16, so it fills after 640 frames with two pictures in sight, and starts afresh.
    std::vector<Node*> shown;
    for (int frame = 0; frame < 1000; ++frame) {
        if (frame % 40 == 0) {
            if (!shown.empty()) shown.back()->SetActive(false);
            const Pixel color{0, static_cast<std::uint8_t>(frame / 40 * 7), 0, 255};
            Node& picture = Picture(SpriteOf(Bitmap(300, 300, color))).Size(3).Offset({1.5f, 0}).Into(scene.Root());
            shown.push_back(&picture);
        }
        const Bitmap shot = application.Screenshot();
        ASSERT_EQ(shot.At(299, 0), BluePixel) << frame;
        ASSERT_EQ(shot.At(300, 150), (Pixel{0, static_cast<std::uint8_t>(frame / 40 * 7), 0, 255})) << frame;
        ASSERT_EQ(Window::Instance().LastDrawn().SheetSide, 1400) << frame;
    }
    // One that went out of sight before the sheet started afresh is put on it again.
    shown.back()->SetActive(false);
    shown.front()->SetActive(true);
    EXPECT_EQ(application.Screenshot().At(300, 150), (Pixel{0, 0, 0, 255}));
}

TEST_F(Drawing, TheSharedSheetGrowsForAScreenOfManyPicturesAndShrinksOnceItCloses) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    const auto sheetSide = [] { return Window::Instance().LastDrawn().SheetSide; };
    Picture(SpriteOf(Bitmap(4, 4, RedPixel))).Size(0.5f).Offset({2.5f, 0}).Into(scene.Root());
    // Fifty of the largest pictures that go on the sheet: more than its first three sizes hold.
    std::vector<Node*> many;
    for (int copy = 0; copy < 50; ++copy) {
        Node& picture = Picture(SpriteOf(Bitmap(398, 398, BluePixel))).Size(3.98f).Offset({-1, 0}).Into(scene.Root());
        many.push_back(&picture);
    }
    application.Screenshot();
    EXPECT_EQ(sheetSide(), 1400);
    for (int frame = 0; frame < 4; ++frame) application.Screenshot();
    Bitmap shot = application.Screenshot();
    EXPECT_EQ(sheetSide(), 4000);
    EXPECT_EQ(shot.At(50, 150), BluePixel);

    // Once they are gone, the screen needs far less: the sheet goes back a size at the first look every 300 frames
    // at which they have been out of sight for as long.
    for (Node* node : many) node->Destroy();
    for (int frame = 0; frame < 600; ++frame) application.Screenshot();
    EXPECT_EQ(sheetSide(), 2800);
    for (int frame = 0; frame < 300; ++frame) application.Screenshot();
    EXPECT_EQ(sheetSide(), 2000);
    for (int frame = 0; frame < 300; ++frame) shot = application.Screenshot();
    EXPECT_EQ(sheetSide(), 1400);
    EXPECT_EQ(shot.At(550, 150), RedPixel);
}

TEST_F(Drawing, APictureLongOutOfSightIsUploadedAgainWhenItReturns) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    // Too large for the shared sheet, so each has a texture of its own. The one read from a file gives up its pixels
    // once uploaded, and has to read them again.
    Node& big = Picture(SpriteOf(Bitmap(500, 500, BluePixel))).Size(3).Offset({-1.5f, 0}).Into(scene.Root());
    Bitmap(500, 500, RedPixel).SavePng(folder / "red.png");
    const auto read =
        std::make_shared<Sprite>(Sprite::Whole(Texture::Create(Bitmap::Load(folder / "red.png"), folder / "red.png")));
    Node& fromFile = Picture(read).Size(3).Offset({1.5f, 0}).Into(scene.Root());

    Bitmap shot = application.Screenshot();
    ASSERT_EQ(shot.At(150, 150), BluePixel);
    ASSERT_EQ(shot.At(450, 150), RedPixel);
    for (Node* node : {&big, &fromFile}) node->SetActive(false);
    for (int frame = 0; frame < 700; ++frame) application.Screenshot();
    for (Node* node : {&big, &fromFile}) node->SetActive(true);
    shot = application.Screenshot();
    EXPECT_EQ(shot.At(150, 150), BluePixel);
    EXPECT_EQ(shot.At(450, 150), RedPixel);
}

TEST_F(Drawing, TheStillGroundIsComposedOnceAndWhatIsCoveredIsLeftOut) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    const auto drawn = [] { return Window::Instance().LastDrawn(); };
    // The ground, half of it shaded, and a figure on it; between them a picture yet to be given, which draws nothing.
    Node& ground = Picture(SpriteOf(Bitmap(600, 300, RedPixel))).Size(6, 3).Into(scene.Root());
    Picture().Size(1).Into(scene.Root());
    Node& shade = Solid(Color::Black.WithAlpha(0.5f)).Size(3, 3).Offset({-1.5f, 0}).Into(scene.Root());
    // Too small to be a cover.
    Node& figure = Picture(SpriteOf(Bitmap(50, 50, BluePixel))).Size(0.6f).Into(scene.Root());
    const Bitmap plain = application.Screenshot();
    const DrawStats plainly = drawn();
    EXPECT_NEAR(plainly.Pixels, 3 * 600 * 300 / 2 + 600 * 300 + 60 * 60, 1);

    // Drawn as it comes, then composed, then only copied: always the same picture.
    ground.Still = shade.Still = true;
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(application.Screenshot().Pixels, plain.Pixels) << frame;
    EXPECT_EQ(drawn().Calls, 2);
    EXPECT_NEAR(drawn().Pixels, 600 * 300 + 60 * 60, 1);
    EXPECT_NEAR(drawn().ListedPixels, plainly.Pixels, 1);

    // The figure moves over the kept ground; the ground changes and is drawn anew.
    figure.SetPosition({2, 0});
    Bitmap shot = application.Screenshot();
    EXPECT_EQ(shot.At(300, 150), plain.At(450, 150));
    EXPECT_EQ(shot.At(500, 150), BluePixel);
    shade.SetActive(false);
    shot = application.Screenshot();
    EXPECT_EQ(shot.At(100, 150), RedPixel);
    application.Screenshot();
    EXPECT_EQ(application.Screenshot().At(100, 150), RedPixel);

    // An opaque picture over the whole screen leaves nothing behind it to draw, not even the clearing.
    Node& cover = Picture(SpriteOf(Bitmap(800, 400, BluePixel))).Fill().Into(canvas);
    shot = application.Screenshot();
    EXPECT_EQ(shot.At(0, 0), BluePixel);
    EXPECT_EQ(shot.At(599, 299), BluePixel);
    EXPECT_EQ(drawn().Calls, 1);
    EXPECT_NEAR(drawn().Pixels, 600 * 300, 1);

    // Kept while covered for a while, as by a close-up; let go once covered for as long as an undrawn picture is kept,
    // and composed again when the cover goes.
    for (int frame = 0; frame < 299; ++frame) application.Screenshot();
    EXPECT_TRUE(drawn().StillLayerKept);
    for (int frame = 0; frame < 2; ++frame) application.Screenshot();
    EXPECT_FALSE(drawn().StillLayerKept);
    cover.Destroy();
    for (int frame = 0; frame < 3; ++frame) shot = application.Screenshot();
    EXPECT_TRUE(drawn().StillLayerKept);
    EXPECT_EQ(drawn().Calls, 2);
    EXPECT_EQ(shot.At(100, 150), RedPixel);
    EXPECT_EQ(shot.At(500, 150), BluePixel);
}

TEST_F(Drawing, WhatAnOpaquePanelCoversIsNeitherCopiedNorDrawnAndNoPixelChanges) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    // Panels with a soft rim of 4 texels inside a border of 16; the second, the larger, has one texel of its middle
    // that lets the ground through, so it covers nothing.
    const auto panel = [](bool pierced) {
        Bitmap bitmap(64, 64, {40, 160, 40, 255});
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::min({x, y, 63 - x, 63 - y}) < 4) bitmap.At(x, y) = {20, 60, 20, 100};
        if (pierced) bitmap.At(40, 40) = {0, 0, 0, 0};
        return SpriteOf(std::move(bitmap), 16);
    };
    Bitmap stripes(600, 300, RedPixel);
    for (int y = 0; y < 300; y += 20) std::fill_n(&stripes.At(0, y), 600 * 10, BluePixel);
    Node& ground = Picture(SpriteOf(std::move(stripes))).Size(6, 3).Into(scene.Root());
    ground.Still = true;
    Solid(Color::White.WithAlpha(0.25f)).Size(5, 2.6f).Into(scene.Root());
    Image& covering = Picture(panel(false)).Size(3, 1.5f).Offset({-1.2f, 0}).Into(scene.Root()).Get<Image>();
    Picture(panel(true)).Size(2.5f, 2.6f).Offset({1.6f, 0}).Into(scene.Root());
    // Over a corner of the first, so that the ground is cut around two covers that overlap.
    Image& overlapping = Picture(panel(false)).Size(2, 1.4f).Offset({-1.9f, -0.9f}).Into(scene.Root()).Get<Image>();

    // An alpha that rounds to the same bytes but is not whole marks nothing as covered.
    covering.Color = overlapping.Color = Color::White.WithAlpha(0.999f);
    Bitmap plain;
    for (int frame = 0; frame < 3; ++frame) plain = application.Screenshot();
    const double plainPixels = Window::Instance().LastDrawn().Pixels;
    covering.Color = Color::White;
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(application.Screenshot().Pixels, plain.Pixels) << frame;
    // The middle slice of the first panel, from (46, 91) to (314, 209): neither the ground's copy there nor the light,
    // which begins at 50.
    EXPECT_NEAR(plainPixels - Window::Instance().LastDrawn().Pixels, 268 * 118 + 264 * 118, 1);
    overlapping.Color = Color::White;
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(application.Screenshot().Pixels, plain.Pixels) << frame;
    EXPECT_GT(plainPixels - Window::Instance().LastDrawn().Pixels, 268 * 118 + 264 * 118 + 10000);
}

TEST_F(Drawing, ABatchIsDrawnAroundACoverOnlyWhereTheCoverHidesAGoodShareOfIt) {
    // Each of the four rectangles around a hole is a call of its own, which the driver goes over whole, but for the
    // ground's copy, whose pieces go in one call. Covers are looked for over a composed ground.
    Node& ground = Picture(SpriteOf(Bitmap(64, 64, BluePixel))).Fill().Into(canvas);
    ground.Still = true;
    Solid(Color::White.WithAlpha(0.5f)).Fill().Into(canvas);
    const SpriteRef opaque = SpriteOf(Bitmap(256, 256, RedPixel));
    const struct {
        float Width, Height;
        int Calls;
    } cases[] = {{200, 200, 2}, {1200, 900, 5}};
    for (const auto& given : cases) {
        Node& panel = Picture(opaque).Size(given.Width, given.Height).Into(canvas);
        for (int frame = 0; frame < 3; ++frame) application.Screenshot();
        // The ground's copy around the panel, the light over it, the panel.
        EXPECT_EQ(Window::Instance().LastDrawn().Calls, 1 + given.Calls) << given.Width;
        panel.Destroy();
    }
}

TEST_F(Drawing, AnOpaqueBackdropKeptComposedIsCopiedFromThereAlone) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    Node& backdrop = Picture(SpriteOf(Bitmap(800, 400, RedPixel))).Size(6, 3).Into(scene.Root());
    backdrop.Still = true;
    Picture(SpriteOf(Bitmap(50, 50, BluePixel))).Size(1).Into(scene.Root());
    for (int frame = 0; frame < 3; ++frame) application.Screenshot();
    EXPECT_EQ(Window::Instance().LastDrawn().BytesOfPictures, 800u * 400 * 4);

    // Not drawn for itself, it is let go of as any picture that has not been drawn for long.
    Bitmap shot;
    for (int frame = 0; frame < 301; ++frame) shot = application.Screenshot();
    EXPECT_EQ(Window::Instance().LastDrawn().BytesOfPictures, 0u);
    EXPECT_EQ(shot.At(100, 150), RedPixel);
    EXPECT_EQ(shot.At(300, 150), BluePixel);
}

TEST_F(Drawing, ASmallPictureReadFromAFileKeepsNoPixelsOnceOnTheSheetUnlessHitTested) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    const auto fromFile = [&](const char* name) {
        Bitmap(40, 40, RedPixel).SavePng(folder / name);
        return std::make_shared<Sprite>(Sprite::Whole(Texture::Create(Bitmap::Load(folder / name), folder / name)));
    };
    const SpriteRef drawnOnly = fromFile("drawn.png");
    const SpriteRef hitTested = fromFile("tested.png");
    EXPECT_EQ(hitTested->AlphaAt({0.5f, 0.5f}), 1);
    Picture(drawnOnly).Size(1).Offset({-2, 0}).Into(scene.Root());
    Picture(hitTested).Size(1).Offset({2, 0}).Into(scene.Root());
    Image& changing = Picture().Size(2.5f).Into(scene.Root()).Get<Image>();
    Bitmap shot = application.Screenshot();
    ASSERT_EQ(shot.At(100, 150), RedPixel);
    ASSERT_EQ(shot.At(500, 150), RedPixel);

    // Pictures that come and go fill the sheet, which then starts afresh and has the one that let go unpack its pixels
    // once more: not from its file, which is blue by then.
    for (const char* name : {"drawn.png", "tested.png"}) Bitmap(40, 40, BluePixel).SavePng(folder / name);
    const std::uint64_t read = Bitmap::TexelsRead();
    for (int frame = 0; frame < 60; ++frame) {
        changing.SetSprite(SpriteOf(Bitmap(250, 250, {0, static_cast<std::uint8_t>(frame), 0, 255})));
        shot = application.Screenshot();
    }
    EXPECT_EQ(shot.At(100, 150), RedPixel);
    EXPECT_EQ(shot.At(500, 150), RedPixel);
    EXPECT_EQ(Bitmap::TexelsRead(), read);
    EXPECT_LT(drawnOnly->Texture->BytesHeld(), 40u * 40 * sizeof(Pixel) / 8);
    EXPECT_GE(hitTested->Texture->BytesHeld(), 40u * 40 * sizeof(Pixel));
    EXPECT_EQ(hitTested->Texture->Picture().At(0, 0), RedPixel);
}

TEST_F(Drawing, APictureThatLetGoOfItsPixelsHoldsNoRoomForThem) {
    // One goes on the shared sheet, the other has a texture of its own. A flashing one is uploaded in both looks in
    // one frame: its silhouette is made from pixels had again after the plain upload let go of them.
    const auto flashed = [](Image& image) { image.Flash = Color::White; };
    const Pixel white{255, 255, 255, 255};
    for (const auto& [side, flashing] : {std::pair{40, false}, std::pair{600, false}, std::pair{600, true}}) {
        const auto file = folder / (std::to_string(side) + ".png");
        Bitmap(side, side, RedPixel).SavePng(file);
        const TextureRef texture = Texture::Create(Bitmap::Load(file), file);
        Element drawn = Picture(std::make_shared<Sprite>(Sprite::Whole(texture))).Size(1);
        if (flashing) drawn = drawn.Edit<Image>(flashed);
        Node& picture = drawn.Into(scene.Root());
        ASSERT_EQ(application.Screenshot().At(960, 540), flashing ? white : RedPixel) << side;

        // What it holds is its packed copy, far smaller than its pixels.
        EXPECT_LT(texture->BytesHeld(), side * side * sizeof(Pixel) / 8) << side;
        picture.Destroy();
    }
}

TEST_F(Drawing, TheClearPartsOfALargePictureAreLeftOut) {
    // Clear but for two squares of 16 texels: blue in the corner, red further in.
    Bitmap bitmap(256, 256);
    for (int y = 0; y < 16; ++y) std::fill_n(&bitmap.At(0, y), 16, BluePixel);
    for (int y = 120; y < 136; ++y) std::fill_n(&bitmap.At(200, y), 16, RedPixel);
    const SpriteRef sprite = SpriteOf(std::move(bitmap));
    const struct {
        const char* Name;
        int Side;
        int BlueX, BlueY, RedX, RedY;
        /// The squares with ink and those next to them, as drawn.
        double Pixels;
    } cases[] = {
        // Squares of 2 texels with ink within a texel: nine by nine around the blue in its corner, ten by ten around
        // the red.
        {"whole", 256, 8, 8, 207, 127, 18 * 18 + 20 * 20},
        // Reduced, squares of 16: two by two around the blue, four by four around the red.
        {"quarter", 64, 2, 2, 52, 32, 8 * 8 + 16 * 16},
    };
    for (const auto& given : cases) {
        Node& picture = Picture(sprite).Size(static_cast<float>(given.Side)).At(Anchor::TopLeft).Into(canvas);
        const Bitmap shot = application.Screenshot();
        EXPECT_EQ(shot.At(given.BlueX, given.BlueY), BluePixel) << given.Name;
        EXPECT_EQ(shot.At(given.RedX, given.RedY), RedPixel) << given.Name;
        EXPECT_EQ(shot.At(given.Side / 2, given.Side / 4), (Pixel{0, 0, 0, 255})) << given.Name;
        EXPECT_NEAR(Window::Instance().LastDrawn().ListedPixels - 1920 * 1080, given.Pixels, 1) << given.Name;
        picture.Destroy();
    }
}

TEST_F(Drawing, ACutPictureChangesNoPixelThatTheWholeOneWould) {
    // A disc with a hard rim, so that a pixel left out beside it shows, and a softer middle.
    const auto disc = [](int width) {
        Bitmap bitmap(width, 512);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const float distance = std::hypot(static_cast<float>(x) - 250.3f, static_cast<float>(y) - 261.7f);
                if (distance > 170) continue;
                const auto value = static_cast<std::uint8_t>(120 + distance / 2);
                bitmap.At(x, y) = {value, static_cast<std::uint8_t>(value / 2), value, value};
            }
        }
        return bitmap;
    };
    const SpriteRef cut = SpriteOf(disc(512));
    // The same texels with a clear column beside them, drawn as a region: nothing is cut from it.
    Sprite whole = Sprite::Whole(Texture::Create(disc(513)));
    whole.Region = {{}, {512, 512}};
    const SpriteRef uncut = std::make_shared<Sprite>(std::move(whole));

    const struct {
        float Side;
        Vector2 Offset;
    } cases[] = {{512, {}}, {1030, {0.37f, -0.61f}}, {300, {0.5f, -0.25f}}, {2048, {-611.2f, 483.9f}}};
    for (const auto& given : cases) {
        const auto shoot = [&](const SpriteRef& sprite, double& listed) {
            Node& picture = Picture(sprite).Size(given.Side).At(Anchor::TopLeft).Offset(given.Offset).Into(canvas);
            Bitmap shot = application.Screenshot();
            listed = Window::Instance().LastDrawn().ListedPixels;
            picture.Destroy();
            return shot;
        };
        double listedCut = 0;
        double listedWhole = 0;
        const Bitmap drawnCut = shoot(cut, listedCut);
        const Bitmap drawnWhole = shoot(uncut, listedWhole);
        EXPECT_LT(listedCut, listedWhole) << given.Side;
        const int worst = WorstDifference(drawnCut, drawnWhole);
        EXPECT_LE(worst, 1) << given.Side;
    }
}

TEST(InkedWithin, ReachesAsFarAsFilteringOfTheCopyDrawn) {
    // One texel of ink, in the square of 4 from (20, 8).
    Bitmap bitmap(64, 32);
    bitmap.At(21, 9) = RedPixel;
    const TextureRef texture = Texture::Create(std::move(bitmap));
    const Rect whole{{}, {64, 32}};
    const Rect rightOfIt{{24, 0}, {40, 32}};
    const Rect further{{26, 0}, {40, 32}};
    const struct {
        Rect Region;
        int Reduction;
        Rect Inked;
    } cases[] = {
        {whole, 0, {{19, 7}, {25, 13}}},
        {whole, 1, {{18, 6}, {26, 14}}},
        {whole, 2, {{16, 4}, {28, 16}}},
        // Filtering at its side reads the ink beside it.
        {rightOfIt, 0, {{24, 7}, {25, 13}}},
        {further, 0, {}},
        {further, 1, {}},
        {further, 2, {{26, 4}, {28, 16}}},
        // Beyond the edge a sampler reads what lies on it, or a neighbour on the sheet: nothing is cut.
        {{{56, 0}, {70, 32}}, 0, {{56, 0}, {70, 32}}},
    };
    for (const auto& given : cases) {
        const Rect inked = texture->InkedWithin(given.Region, given.Reduction);
        if (given.Inked.Empty())
            EXPECT_TRUE(inked.Empty()) << given.Region.Min.x << " " << given.Reduction;
        else
            EXPECT_EQ(inked, given.Inked) << given.Region.Min.x << " " << given.Reduction;
    }
    EXPECT_EQ(Texture::Create({8, 8, RedPixel})->InkedWithin({{2, 2}, {5, 6}}, 0), (Rect{{2, 2}, {5, 6}}));
}

TEST(InkedWithin, AQuadTrimmedToItsInkIsDrawnFromTheCopyThatTheWholeQuadWouldBe) {
    // At 2.2 texels a pixel, the edge at which a copy halved is taken: the smaller quad's corners, rounded otherwise,
    // came out just above it.
    Bitmap bitmap(44, 44);
    for (int y = 16; y < 28; ++y) std::fill_n(&bitmap.At(16, y), 12, RedPixel);
    const TextureRef texture = Texture::Create(std::move(bitmap));
    for (const Vector2 at : {Vector2{100, 50}, Vector2{101.11f, 50.39f}}) {
        DrawList list;
        Painter painter(list, {{{}, {1920, 1080}}});
        painter.Quad(texture.get(), {{}, {44, 44}}, {at, at + Vector2{20, 20}});
        ASSERT_EQ(list.Batches.size(), 1U);
        EXPECT_EQ(list.Batches[0].State.Reduction, 0) << at.x;
    }
}

TEST_F(Drawing, APanelsClearRimAndALabelsMarginAreLeftOutAndNoPixelChanges) {
    // A panel with a clear margin of 12 texels, a hard rim and a middle; the reference has light of a step in its
    // clear texels, so that nothing of it is clear and nothing is left out.
    const auto panel = [](Pixel clear) {
        Bitmap bitmap(64, 64, clear);
        for (int y = 12; y < 52; ++y)
            for (int x = 12; x < 52; ++x)
                bitmap.At(x, y) = std::min({x, y, 63 - x, 63 - y}) < 16 ? RedPixel : Pixel{200, 40, 40, 255};
        return bitmap;
    };
    // A label: ink in the middle of a box of 100 by 40.
    const auto label = [](Pixel clear) {
        Bitmap bitmap(100, 40, clear);
        for (int y = 14; y < 26; ++y) std::fill_n(&bitmap.At(30, y), 37, BluePixel);
        return bitmap;
    };
    // An icon of an odd size, inked in its last texel alone: halved twice, it is 16 texels across, each drawn over a
    // little less than four of its own, so that the ink lies drawn nearer its top left corner than its square.
    const auto icon = [](Pixel clear) {
        Bitmap bitmap(61, 61, clear);
        bitmap.At(60, 60) = RedPixel;
        return bitmap;
    };
    constexpr Pixel Clear{};
    constexpr Pixel AStep{1, 0, 0, 0};
    const struct {
        const char* Name;
        Bitmap (*Made)(Pixel);
        Insets Border;
        Vector2 Size;
        Vector2 Offset;
    } cases[] = {
        {"panel as drawn", panel, 20, {64, 64}, {0.3f, -0.6f}},
        {"panel stretched", panel, 20, {500, 90}, {0.5f, 0.25f}},
        {"panel halved", panel, 20, {12, 12}, {}},
        {"panel squeezed", panel, 20, {8, 30}, {0.4f, 0}},
        {"label", label, {}, {100, 40}, {}},
        {"label enlarged", label, {}, {260, 104}, {0.37f, 0.61f}},
        {"label reduced", label, {}, {30, 12}, {}},
        {"odd icon quartered", icon, {}, {12, 12}, {0.5f, -0.5f}},
    };
    for (const auto& given : cases) {
        const auto shoot = [&](Pixel clear, double& listed) {
            Node& picture = Picture(SpriteOf(given.Made(clear), given.Border))
                                .Size(given.Size.x, given.Size.y)
                                .At(Anchor::TopLeft)
                                .Offset(given.Offset)
                                .Into(canvas);
            Bitmap shot = application.Screenshot();
            listed = Window::Instance().LastDrawn().ListedPixels;
            picture.Destroy();
            return shot;
        };
        double listedTrimmed = 0;
        double listedWhole = 0;
        const Bitmap trimmed = shoot(Clear, listedTrimmed);
        const Bitmap whole = shoot(AStep, listedWhole);
        EXPECT_LT(listedTrimmed, listedWhole) << given.Name;
        EXPECT_LE(WorstDifference(trimmed, whole), 1) << given.Name;
    }
}

TEST_F(Drawing, ASoftPictureDrawnLargeIsSampledByItsNearestTexelWithinAStepOfFiltering) {
    // Neighbours, diagonal ones too, differ by at most a step, as in a picture of soft light.
    Bitmap soft(200, 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            soft.At(x, y) = {static_cast<std::uint8_t>(180 - y / 3), static_cast<std::uint8_t>(100 + x / 5),
                             static_cast<std::uint8_t>(40 + (x + y) / 4), 200};
    // The same with one sharp texel in a corner that is drawn out of sight, with all that filtering reaches from it.
    Bitmap sharp = soft;
    sharp.At(0, 0) = {};
    const auto shoot = [&](Bitmap bitmap, int& nearestCalls) {
        Node& picture = Picture(SpriteOf(std::move(bitmap)))
                            .Size(800, 600)
                            .At(Anchor::TopLeft)
                            .Offset({-20.4f, 20.3f})
                            .Into(canvas);
        // A small sharp picture after it on the same sheet, as marks follow the light over the board.
        Node& mark = Picture(Banded()).Size(32).At(Anchor::TopRight).Into(canvas);
        Bitmap shot = application.Screenshot();
        nearestCalls = Window::Instance().LastDrawn().NearestCalls;
        picture.Destroy();
        mark.Destroy();
        return shot;
    };
    int softNearest = 0;
    int sharpNearest = 0;
    const Bitmap drawnSoft = shoot(soft, softNearest);
    const Bitmap drawnSharp = shoot(sharp, sharpNearest);
    EXPECT_GE(softNearest, 1);
    EXPECT_EQ(sharpNearest, 0);
    const int worst = WorstDifference(drawnSoft, drawnSharp);
    EXPECT_LE(worst, 1);
}

TEST_F(Drawing, ASoftLightOverTheComposedGroundIsLaidOnItInTheCopyAndChangesNoPixelByMoreThanAStep) {
    Window::Instance().SetMode(WindowMode::Windowed, Vector2{600, 300});
    scene.SetScreenSize({600, 300});
    scene.GetCamera().HalfHeight = 1.5f;
    // A ground of its own in every pixel, so that a copy from the wrong place shows.
    Bitmap pattern(600, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            pattern.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x * 7 + y * 3), 255};
    Node& ground = Picture(SpriteOf(std::move(pattern))).Size(6, 3).Into(scene.Root());
    // Between the ground and the light, as ripples on water: from (125, 205) to (175, 255), in squares of 4 from
    // (124, 204) to (176, 256), and from (30, 185) to (80, 235), in squares from (28, 184) to (80, 236), so that
    // rows of squares differ.
    Solid(Color::White.WithAlpha(0.5f)).Size(0.5f).Offset({-1.5f, 0.8f}).Into(scene.Root());
    Solid(Color::White.WithAlpha(0.5f)).Size(0.5f).Offset({-2.45f, 0.6f}).Into(scene.Root());
    // Two copies of one soft light, a little clear around it, off whole pixels; the second runs off the screen
    // and under an opaque panel.
    Bitmap soft(200, 150, {});
    for (int y = 20; y < 130; ++y) {
        for (int x = 20; x < 180; ++x) {
            const auto alpha = static_cast<std::uint8_t>(std::min({x - 20, 179 - x, y - 20, 129 - y, 40}));
            soft.At(x, y) = {alpha, static_cast<std::uint8_t>(alpha / 2), static_cast<std::uint8_t>(alpha / 3), alpha};
        }
    }
    const SpriteRef light = SpriteOf(std::move(soft));
    Picture(light).Size(2.6f, 1.9f).Offset({-1.903f, 0.546f}).Into(scene.Root());
    Picture(light).Size(2.6f, 1.9f).Offset({1.406f, -0.602f}).Into(scene.Root());
    Picture(SpriteOf(Bitmap(160, 160, BluePixel))).Size(1.6f).Offset({2.2f, -0.7f}).Into(scene.Root());
    Picture(Banded()).Size(0.32f).Offset({-0.2f, -1}).Into(scene.Root());

    const Bitmap plain = application.Screenshot();
    ground.Still = true;
    Bitmap shot;
    for (int frame = 0; frame < 3; ++frame) shot = application.Screenshot();
    const DrawStats drawn = Window::Instance().LastDrawn();
    // The ground's copy, the light with it, the panel and the mark: each pixel once, but the mark's, the squares
    // between and the light over the squares they take.
    EXPECT_NEAR(drawn.Pixels, 600 * 300 + 32 * 32 + 2 * 50 * 50 + 2 * 52 * 52, 1);
    EXPECT_GE(drawn.NearestCalls, 1);
    const int worst = WorstDifference(plain, shot);
    EXPECT_LE(worst, 1);
    // Where no light falls, the ground is copied exactly.
    EXPECT_EQ(shot.At(0, 299), plain.At(0, 299));
    EXPECT_EQ(shot.At(250, 150), plain.At(250, 150));
}

TEST_F(Drawing, APictureLaidOnWholePixelsAtItsSizeIsSampledByItsNearestTexelAndComesOutExact) {
    // Opaque noise, which any filtering would smear.
    Bitmap noise(300, 200);
    unsigned state = 12345;
    for (Pixel& pixel : noise.Pixels) {
        state = state * 1103515245 + 12345;
        pixel = {static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(state >> 16),
                 static_cast<std::uint8_t>(state >> 24), 255};
    }
    const SpriteRef sprite = SpriteOf(noise);
    const struct {
        const char* Name;
        Vector2 Size;
        Vector2 Offset;
        bool Nearest;
    } cases[] = {
        {"on whole pixels", {300, 200}, {37, -12}, true},
        {"half a pixel off", {300, 200}, {37.5f, -12}, false},
        {"enlarged", {600, 400}, {37, -12}, false},
    };
    for (const auto& given : cases) {
        Node& picture =
            Picture(sprite).Size(given.Size.x, given.Size.y).At(Anchor::TopLeft).Offset(given.Offset).Into(canvas);
        const Bitmap shot = application.Screenshot();
        EXPECT_EQ(Window::Instance().LastDrawn().NearestCalls > 0, given.Nearest) << given.Name;
        if (given.Nearest) {
            int wrong = 0;
            for (int y = 0; y < noise.Height; ++y)
                for (int x = 0; x < noise.Width; ++x)
                    if (shot.At(37 + x, 12 + y) != noise.At(x, y)) ++wrong;
            EXPECT_EQ(wrong, 0) << given.Name;
        }
        picture.Destroy();
    }
}

/// Draws a region of a sheet, as a figure's part is drawn.
class SheetRegion final : public Graphic {
public:
    explicit SheetRegion(Sprite sprite) : sprite(std::move(sprite)) {}
    Sprite sprite;
    void Draw(Painter& painter, const Rect& rect) override { painter.Draw(sprite, rect); }
};

TEST_F(Drawing, APartDrawnAsItsOutlineChangesThePixelsThatItsRegionWould) {
    // A thick curved stroke across a region of 96 texels, half clear, so that a pixel drawn twice where its pieces meet
    // shows, and ink of a neighbour on the sheet just beyond its right edge, which filtering reaches.
    Bitmap sheet(160, 128);
    for (int y = 16; y < 112; ++y)
        for (int x = 16; x < 112; ++x)
            if (const float distance = std::hypot(x - 112.0f, y - 64.0f); distance > 70 && distance < 90)
                sheet.At(x, y) = {20, 45, 100, 128};
    for (int y = 40; y < 60; ++y) std::fill_n(&sheet.At(113, y), 4, BluePixel);
    const Rect region{{16, 16}, {112, 112}};
    Sprite part{Texture::Create(sheet), region};
    part.Outline = InkedOutline(sheet, region);
    ASSERT_TRUE(part.Outline);
    // A curve is followed by pieces, which meet along whole sides.
    EXPECT_GT((*part.Outline)[0].size(), 1U);
    for (const auto& pieces : *part.Outline) EXPECT_EQ(CornersOnSides(pieces), 0);

    const struct {
        const char* Name;
        float Side, Degrees;
    } cases[] = {
        {"upright", 96, 0}, {"turned", 96, 30}, {"enlarged", 300, -50}, {"halved", 40, -20}, {"reduced twice", 20, 75}};
    for (const auto& given : cases) {
        Node& node = Box().Size(given.Side).Rotate(given.Degrees).Into(canvas);
        auto& drawn = node.Add<SheetRegion>(part);
        const Bitmap outlined = application.Screenshot();
        const double outlinedPixels = Window::Instance().LastDrawn().Pixels;
        drawn.sprite.Outline = nullptr;
        const Bitmap whole = application.Screenshot();
        const double wholePixels = Window::Instance().LastDrawn().Pixels;

        const int worst = WorstDifference(outlined, whole);
        EXPECT_LE(worst, 1) << given.Name;
        EXPECT_LT(outlinedPixels - 1920 * 1080, 0.9 * (wholePixels - 1920 * 1080)) << given.Name;
        node.Destroy();
    }

    // A region all ink gains nothing from an outline; a clear one draws nothing.
    EXPECT_FALSE(InkedOutline(Bitmap(64, 64, RedPixel), {{0, 0}, {64, 64}}));
    const auto clear = InkedOutline(sheet, {{130, 70}, {160, 128}});
    ASSERT_TRUE(clear);
    EXPECT_TRUE(std::ranges::all_of(*clear, [](const auto& pieces) { return pieces.empty(); }));
}

TEST_F(Drawing, AWidePartIsFollowedAcrossItsLongerSideAndChangesThePixelsThatItsRegionWould) {
    // A thick half-clear arch across a region wider than tall, on a sheet of odd sides, with a neighbour's ink just
    // below it: its bands run down the region's columns.
    Bitmap sheet(173, 91);
    for (int y = 10; y < 74; ++y)
        for (int x = 5; x < 165; ++x)
            if (const float height = 70 - 0.0086f * (x - 85.0f) * (x - 85.0f); std::abs(y - height) < 9)
                sheet.At(x, 90 - y) = {90, 30, 140, 150};
    for (int x = 60; x < 90; ++x) sheet.At(x, 82) = BluePixel;
    const Rect region{{5, 17}, {165, 81}};
    Sprite part{Texture::Create(sheet), region};
    part.Outline = InkedOutline(sheet, region);
    ASSERT_TRUE(part.Outline);
    EXPECT_GT((*part.Outline)[0].size(), 1U);
    for (const auto& pieces : *part.Outline) EXPECT_EQ(CornersOnSides(pieces), 0);

    const struct {
        const char* Name;
        Vector2 Size, Scale;
        float Degrees;
    } cases[] = {
        {"upright", {160, 64}, {1, 1}, 0},
        {"turned and mirrored", {160, 64}, {-1, 1}, 25},
        {"stretched along", {400, 64}, {1, 1}, -10},
        {"halved unevenly", {70, 20}, {1, 1}, 15},
        {"reduced twice, upside down", {34, 12}, {1, -1}, 40},
    };
    for (const auto& given : cases) {
        Node& node = Box().Size(given.Size.x, given.Size.y).Scale(given.Scale).Rotate(given.Degrees).Into(canvas);
        auto& drawn = node.Add<SheetRegion>(part);
        const Bitmap outlined = application.Screenshot();
        drawn.sprite.Outline = nullptr;
        const Bitmap whole = application.Screenshot();
        EXPECT_LE(WorstDifference(outlined, whole), 1) << given.Name;
        node.Destroy();
    }
}

/// A part, and two opaque parts turned over it, drawn as a figure draws them: the one beneath left out where the
/// others paint opaque, or drawn whole.
class StackedParts final : public Graphic {
public:
    StackedParts(Sprite under, Sprite over) : under(std::move(under)), over(std::move(over)) {}
    Sprite under;
    Sprite over;
    bool Cut = true;
    Vector2 Mirror{1, 1};
    float Degrees = 0;
    void Draw(Painter& painter, const Rect& rect) override {
        const Vector2 middle = rect.PointAt({0.5f, 0.5f});
        Painter first = painter;
        first.Transform = painter.Transform * Affine::Of(middle, Degrees, Mirror) * Affine::Of(-middle * 0.8f);
        Painter second = painter;
        second.Transform = painter.Transform * Affine::Of(middle, Degrees - 65, Mirror) * Affine::Of(-middle * 1.1f);
        std::vector<Painter::Quadrilateral> cores;
        first.AddOpaqueCores(over, rect, {}, cores);
        std::vector<Painter::Quadrilateral> secondCores;
        second.AddOpaqueCores(over, rect, {}, secondCores);
        cores.insert(cores.end(), secondCores.begin(), secondCores.end());
        painter.Draw(under, rect, {},
                     Cut ? std::span<const Painter::Quadrilateral>(cores) : std::span<const Painter::Quadrilateral>());
        first.Draw(over, rect, {}, Cut ? std::span(secondCores) : std::span<const Painter::Quadrilateral>());
        second.Draw(over, rect);
    }
};

TEST_F(Drawing, WhatLaterPartsPaintOpaqueIsLeftOutOfThePartsBeneathAndNoPixelChanges) {
    // Beneath, a curve of hard stripes that are half clear, so that a pixel wrongly left out or drawn twice shows; over
    // it, a disc that is opaque but for a soft rim, on a sheet beside a neighbour's ink.
    Bitmap sheet(512, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (const float distance = std::hypot(x - 128.0f, y - 128.0f); distance > 60 && distance < 120 && x < 180)
                sheet.At(x, y) = (x / 3 + y / 5) % 2 ? Pixel{30, 200, 90, 255} : Pixel{100, 10, 60, 128};
    for (int y = 0; y < 256; ++y) {
        for (int x = 256; x < 512; ++x) {
            const float distance = std::hypot(x - 384.3f, y - 127.6f);
            if (distance > 110) continue;
            const auto alpha = static_cast<std::uint8_t>(distance < 96 ? 255 : 255 * (110 - distance) / 14);
            sheet.At(x, y) = {alpha, static_cast<std::uint8_t>(alpha * 3 / 4), static_cast<std::uint8_t>(alpha / 3),
                              alpha};
        }
    }
    const TextureRef texture = Texture::Create(sheet);
    const auto partOf = [&](Rect region) {
        Sprite part{texture, region};
        part.Outline = InkedOutline(sheet, region);
        return part;
    };
    const Sprite under = partOf({{0, 0}, {256, 256}});
    const Sprite over = partOf({{256, 0}, {512, 256}});
    ASSERT_TRUE(under.Outline && over.Outline);
    EXPECT_GT((*under.Outline)[0].size(), 1U);
    // The disc's largest opaque rectangle lies within its opaque middle and its own region.
    const std::vector<Rect>& opaque = texture->OpaqueRectsWithin({{256, 0}, {512, 256}});
    ASSERT_FALSE(opaque.empty());
    EXPECT_TRUE(texture->IsOpaqueWithin(opaque[0]));
    EXPECT_GE(opaque[0].Min.x, 256);
    EXPECT_GT(opaque[0].Width() * opaque[0].Height(), 100 * 100);

    const struct {
        const char* Name;
        float Side, Degrees;
        Vector2 Mirror;
    } cases[] = {{"upright", 256, 0, {1, 1}},
                 {"turned", 256, 33.3f, {1, 1}},
                 {"mirrored", 256, -20, {-1, 1}},
                 {"enlarged", 700, 71, {1, 1}},
                 {"reduced", 100, 12, {1, 1}}};
    for (const auto& given : cases) {
        Node& node = Box().Size(given.Side).Into(canvas);
        auto& parts = node.Add<StackedParts>(under, over);
        parts.Degrees = given.Degrees;
        parts.Mirror = given.Mirror;
        const Bitmap cut = application.Screenshot();
        const double cutPixels = Window::Instance().LastDrawn().Pixels;
        parts.Cut = false;
        const Bitmap whole = application.Screenshot();
        const double wholePixels = Window::Instance().LastDrawn().Pixels;

        const int worst = WorstDifference(cut, whole);
        EXPECT_LE(worst, 1) << given.Name;
        EXPECT_LT(cutPixels, wholePixels - 0.05 * given.Side * given.Side) << given.Name;
        node.Destroy();
    }
}

/// Two opaque parts turned over each other, as a figure draws them, noting what they paint opaque or not.
class NotedParts final : public Graphic {
public:
    explicit NotedParts(Sprite part) : part(std::move(part)) {}
    Sprite part;
    bool Noted = true;
    std::array<float, 2> Degrees{25, -40};
    void Draw(Painter& painter, const Rect& rect) override {
        const Vector2 middle = rect.PointAt({0.5f, 0.5f});
        for (const float degrees : Degrees) {
            Painter turned = painter;
            turned.Transform = painter.Transform * Affine::Of(middle, degrees) * Affine::Of(-middle * 0.9f);
            std::vector<Painter::Quadrilateral> cores;
            turned.AddOpaqueCores(part, rect, {}, cores);
            turned.Draw(part, rect);
            if (Noted) turned.NoteCores(cores);
        }
    }
};

TEST_F(Drawing, AnOpaqueBackdropOrTheComposedGroundIsLeftOutWhereFiguresOverItPaintOpaqueAndNoPixelChanges) {
    // A backdrop that differs from place to place, so that a pixel of it drawn from the wrong place shows; over it a
    // disc that is opaque but for a soft rim.
    Bitmap pattern(800, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 800; ++x)
            pattern.At(x, y) = {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 2),
                                static_cast<std::uint8_t>(255 - (x + y) / 5), 255};
    Node& backdrop = Picture(SpriteOf(std::move(pattern))).Fill().Into(canvas);
    Bitmap sheet(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float distance = std::hypot(x - 128.3f, y - 127.6f);
            if (distance > 110) continue;
            const auto alpha = static_cast<std::uint8_t>(distance < 96 ? 255 : 255 * (110 - distance) / 14);
            sheet.At(x, y) = {alpha, static_cast<std::uint8_t>(alpha / 2), static_cast<std::uint8_t>(alpha / 4), alpha};
        }
    }
    Sprite part{Texture::Create(sheet), {{0, 0}, {256, 256}}};
    part.Outline = InkedOutline(sheet, part.Region);
    ASSERT_TRUE(part.Outline);

    const struct {
        const char* Name;
        float Side;
        Vector2 Offset;
        /// Of the square the parts are drawn in, at least.
        double LeftOut;
        std::array<float, 2> Degrees{25, -40};
    } cases[] = {{"turned", 300, {}, 0.1},
                 {"upright", 300, {-200, 0}, 0.2, {0, 90}},
                 {"enlarged", 900, {100, 40}, 0.1},
                 {"off the edge", 500, {800, 0}, 0}};
    // A close-up's backdrop, or the board's ground, composed and copied from there once it has held still.
    for (const bool still : {false, true}) {
        backdrop.Still = still;
        for (const auto& given : cases) {
            Node& node = Box().Size(given.Side).Offset(given.Offset).Into(canvas);
            auto& parts = node.Add<NotedParts>(part);
            parts.Degrees = given.Degrees;
            // Frames without the backdrop first, so that a pixel of it wrongly left out shows the clearing.
            backdrop.SetActive(false);
            for (int frame = 0; frame < 2; ++frame) application.Screenshot();
            backdrop.SetActive(true);
            Bitmap cut;
            for (int frame = 0; frame < 3; ++frame) cut = application.Screenshot();
            const double cutPixels = Window::Instance().LastDrawn().Pixels;
            parts.Noted = false;
            const Bitmap whole = application.Screenshot();
            const double wholePixels = Window::Instance().LastDrawn().Pixels;

            const int worst = WorstDifference(cut, whole);
            EXPECT_LE(worst, 1) << given.Name << still;
            EXPECT_LE(cutPixels, wholePixels - given.LeftOut * given.Side * given.Side) << given.Name << still;
            node.Destroy();
        }
    }

    // A row of smaller figures over the composed ground, with a mark between them and it.
    backdrop.Still = true;
    Solid(Color{0.2f, 0.1f, 0.3f, 0.4f}).Size(1500, 700).Into(canvas);
    std::vector<NotedParts*> figures;
    for (int i = 0; i < 12; ++i) {
        Node& figure = Box()
                           .Size(150 + 7 * static_cast<float>(i))
                           .Offset({-700 + 120 * static_cast<float>(i), static_cast<float>(i % 3 - 1) * 200})
                           .Into(canvas);
        figures.push_back(&figure.Add<NotedParts>(part));
    }
    Bitmap cut;
    for (int frame = 0; frame < 3; ++frame) cut = application.Screenshot();
    const double cutPixels = Window::Instance().LastDrawn().Pixels;
    for (NotedParts* figure : figures) figure->Noted = false;
    const Bitmap whole = application.Screenshot();
    EXPECT_LE(WorstDifference(cut, whole), 1) << "a row";
    EXPECT_LT(cutPixels, Window::Instance().LastDrawn().Pixels - 12 * 30 * 30) << "a row";
}

TEST_F(Drawing, AFigureUnderTheSoftLightOverTheComposedGroundStaysLitWhereItPaintsOpaque) {
    // The ground, a figure with a large opaque middle, and a soft light over both, laid on the ground in its copy.
    Bitmap pattern(800, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 800; ++x)
            pattern.At(x, y) = {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 2), 90, 255};
    Node& ground = Picture(SpriteOf(std::move(pattern))).Fill().Into(canvas);
    ground.Still = true;
    Bitmap sheet(256, 256, {});
    for (int y = 16; y < 240; ++y) std::fill_n(&sheet.At(16, y), 224, Pixel{40, 120, 200, 255});
    Sprite part{Texture::Create(sheet), {{0, 0}, {256, 256}}};
    part.Outline = InkedOutline(sheet, part.Region);
    Node& figure = Box().Size(400).Into(canvas);
    auto& parts = figure.Add<NotedParts>(part);
    parts.Degrees = {0, 90};
    Bitmap soft(200, 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) soft.At(x, y) = {40, 20, static_cast<std::uint8_t>(10 + x / 20), 40};
    Picture(SpriteOf(std::move(soft))).Fill().Into(canvas);

    Bitmap cut;
    for (int frame = 0; frame < 3; ++frame) cut = application.Screenshot();
    ASSERT_GE(Window::Instance().LastDrawn().NearestCalls, 1);
    parts.Noted = false;
    const Bitmap whole = application.Screenshot();
    EXPECT_LE(WorstDifference(cut, whole), 1);
}

TEST_F(Drawing, NeighboursShareABatchAndWhatIsOutOfViewIsSkipped) {
    const SpriteRef sprite = Banded(8);
    Row(Repeat(20, [&](int) { return Picture(sprite); })).Into(canvas);
    Row(Repeat(20, [](int) { return Label("same"); })).Into(canvas);
    Row(Label("far"), Picture(Banded())).Offset({5000, 0}).Into(canvas);

    DrawList list;
    scene.Draw(list);
    EXPECT_EQ(list.Batches.size(), 2u);
}

TEST_F(Drawing, TextIsPaintedOnceItsScaleHasSettled) {
    const Element label = Label("Critical").Into(canvas);
    const auto drawnTexture = [this] {
        Driver::Step();
        DrawList list;
        scene.Draw(list);
        return list.Batches.at(0).State.Texture;
    };
    const TextureRef first = drawnTexture();
    for (const float scale : {1.3f, 1.6f, 2.0f}) {
        label.Scale(scale).Alpha(1 / scale);
        EXPECT_EQ(drawnTexture(), first);
    }
    EXPECT_NEAR(drawnTexture()->Size().x, 2 * first->Size().x, 4);
}

TEST_F(Drawing, ATypewriterShowsWholeLinesAndThenPartOfOne) {
    Text& text = Label("口口\n口口").FontSize(40).At(Anchor::TopLeft).Into(canvas).Get<Text>();
    text.SetVisibleCharacters(4);
    const Bitmap shot = application.Screenshot();
    const auto inked = [&](int column, int line) {
        for (int x = 40 * column; x < 40 * (column + 1); ++x)
            if (shot.At(x, 50 * line + 25).r > 128) return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 0) && inked(1, 0) && inked(0, 1));
    EXPECT_FALSE(inked(1, 1));
}

/// A region of a sheet drawn as its quad, or as its two triangles, which are never trimmed.
class RegionQuad final : public Graphic {
public:
    explicit RegionQuad(Sprite sprite) : sprite(std::move(sprite)) {}
    Sprite sprite;
    bool Trimmed = true;
    void Draw(Painter& painter, const Rect& area) override {
        if (Trimmed) return painter.Quad(sprite.Texture.get(), sprite.Region, area);
        const Rect& region = sprite.Region;
        const Painter::Vertex corners[] = {{area.Min, {region.Min.x, region.Max.y}, {}},
                                           {{area.Max.x, area.Min.y}, region.Max, {}},
                                           {area.Max, {region.Max.x, region.Min.y}, {}},
                                           {{area.Min.x, area.Max.y}, region.Min, {}}};
        static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
        painter.Triangles(sprite.Texture.get(), corners, indices);
    }
};

TEST_F(Drawing, AQuadTrimmedToItsInkReachesAsFarAsACopyOfAnOddSideIsStretched) {
    // 253 texels across, halved twice, are 64 that stand for 256: far along the sheet, a point reads ink three texels
    // further on than it would on a side of 256. A neighbour's ink lies just beyond the region's right edge there.
    Bitmap sheet(253, 200);
    for (int y = 60; y < 140; ++y)
        for (int x = 180; x < 200; ++x) sheet.At(x, y) = {20, 45, 100, 128};
    for (int y = 40; y < 160; ++y) std::fill_n(&sheet.At(244, y), 4, BluePixel);
    const Sprite part{Texture::Create(sheet), {{160, 40}, {240, 160}}};
    // Drawn at a fifth of its size, so that the copy halved twice is sampled, at a few places between pixels.
    for (const float side : {17.3f, 16.6f, 16.2f}) {
        for (const float offset : {0.0f, 0.25f, 0.5f}) {
            Node& node = Box().Size(side, side * 1.5f).Offset({offset, 0}).Into(canvas);
            auto& quad = node.Add<RegionQuad>(part);
            const Bitmap trimmed = application.Screenshot();
            quad.Trimmed = false;
            const Bitmap whole = application.Screenshot();
            EXPECT_LE(WorstDifference(trimmed, whole), 1) << side << " offset " << offset;
            node.Destroy();
        }
    }
}

} // namespace
} // namespace Quorin::Ui

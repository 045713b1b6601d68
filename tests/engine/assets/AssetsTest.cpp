/*
 * Checks loading from a folder of small media written afresh for each test. The JSON lists map
 * keys and labels to files; Load answers at once, while LoadLater queues a callback that a later
 * RunFrame delivers on behalf of an owning node. Owners keep what was loaded for them alive, which
 * the tests watch through weak pointers, since a strong one would hold the asset itself. Failures
 * show in three places: a null result, the Failed event and the captured log, and each test tells
 * which of them applies.
 */
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>

#include "engine/animation/FilmPlayer.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/Audio.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "framework/Files.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

struct SmallMedia : TemporaryFolder {
    SmallMedia() {
        const auto write = [this](const char* name, std::string_view text) {
            Files::Replace(Path / name, text, Files::Durability::Cached);
        };
        // Inked, since a clear picture draws nothing.
        Bitmap(8, 4, {0, 0, 255, 255}).SavePng(Path / "a.png");
        Bitmap(2, 2, {0, 0, 255, 255}).SavePng(Path / "b.png");
        // Listed under the same label as two sound pictures, so that loading by label has one
        // entry to leave out.
        write("broken.png", "not a picture");
        // Large enough to be read only when first drawn.
        Bitmap(600, 600).SavePng(Path / "big.png");
        // The signature and header chunk of a PNG take 33 bytes, so 40 keep the size readable and
        // lose the pixels.
        write("cut.png", Files::ReadText(Path / "big.png").value().substr(0, 40));
        // 700x500 texels of red at half alpha, lossless.
        constexpr unsigned char Lossless[] = {0x52, 0x49, 0x46, 0x46, 0x30, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                              0x56, 0x50, 0x38, 0x4c, 0x24, 0x00, 0x00, 0x00, 0x2f, 0xbb, 0xc2, 0x7c,
                                              0x10, 0x07, 0x10, 0xfd, 0x8f, 0x02, 0x06, 0x04, 0x24, 0x49, 0xff, 0xff,
                                              0x93, 0x11, 0xfd, 0xcf, 0xf8, 0xcf, 0x7f, 0xfe, 0xf3, 0x9f, 0xff, 0xfc,
                                              0xe7, 0x3f, 0xff, 0xf9, 0xcf, 0xff, 0xd1, 0x07};
        // The length is passed along because the bytes contain zeros, at which a plain C string
        // would end.
        write("lossless.webp", {reinterpret_cast<const char*>(Lossless), sizeof Lossless});
        write("pictures.json", R"({
          "Icon/A": {"file": "a.png", "density": 2, "pivot": [0.25, 1], "border": [1, 2, 3, 4], "labels": ["icons"]},
          "Icon/B": {"file": "b.png", "labels": ["icons"]},
          "Icon/Broken": {"file": "broken.png", "labels": ["icons"]},
          "Backdrop/Big": {"file": "big.png"}, "Backdrop/Cut": {"file": "cut.png"},
          "Backdrop/Lossless": {"file": "lossless.webp"}})");
        // Neither sound file is written to the folder; the film test needs only the clips' keys
        // and runs without an audio output.
        write("sounds.json",
              R"({"Music/Intro": {"file": "intro.ogg", "length": 2}, "Sound/sound_x": {"file": "x.ogg"}})");
        write("skeletons.json", R"({"Film": {"file": "film.json", "atlas": "b.png"}})");
        // Cues are spelled unlike the keys in the sound list: music_Intro has to find Music/Intro,
        // and sound_x has to find Sound/sound_x.
        write("film.json", R"({
          "parts": [{"name": "sky", "picture": "Icon/A"}], "bones": [{"name": "root"}],
          "slots": [{"name": "sky", "bone": "root", "part": "sky"}],
          "animations": {"default": {"duration": 2, "events": [[0, "music_Intro"], [1, "sound_x"]]}}})");
    }
};

// The order of the members matters: assets is built from the scene and the folder, so it comes
// after both and is destroyed before them.
struct AssetsTest : testing::Test {
    SmallMedia media;
    CapturedLog log;
    Audio audio{Audio::Output::None};
    Scene scene;
    Assets assets{scene, media.Path, 0};
    Node& owner = scene.Root().AddChild();
};

TEST_F(AssetsTest, LoadsByKeyOrLabelAndSharesWhatIsLoaded) {
    const auto sprite = assets.Load<Sprite>("Icon/A.png");
    ASSERT_TRUE(sprite);
    // 8 by 4 texels at density 2 measure 4 by 2. The list counts the pivot's height from the top
    // and the sprite from the bottom, so 1 becomes 0.
    EXPECT_EQ(sprite->Size(), (Vector2{4, 2}));
    EXPECT_EQ(sprite->Pivot, (Vector2{0.25f, 0}));
    EXPECT_EQ(sprite->Border, Insets(1, 2, 3, 4));
    EXPECT_EQ(scene.FindSprite("Icon/A"), sprite);
    EXPECT_EQ(assets.Load<Texture>("Icon/A"), sprite->Texture);
    EXPECT_EQ(assets.Load<SpriteAtlas>("icons")->GetSprite("A"), sprite);
    // Three entries carry the label, but the broken one is dropped rather than returned as null.
    EXPECT_THAT(assets.LoadAll<Sprite>("icons"), ElementsAre(sprite, testing::NotNull()));
    // The ending of the name is ignored and Film is found. With a width of 4 and the pivot at a
    // quarter, the part reaches from -1 to 3.
    EXPECT_EQ(assets.Load<SkeletonData>("Film_SkeletonData.asset")->Parts[0].Area, (Rect{{-1, 0}, {3, 2}}));
}

TEST_F(AssetsTest, WhatIsMissingOrBrokenIsNullAndOnlyRaisesTheEvent) {
    std::vector<std::string> failed;
    assets.Failed.Add(this, [&](std::string_view key) { failed.emplace_back(key); });
    EXPECT_FALSE(assets.Load<Sprite>(".png"));
    EXPECT_FALSE(assets.Load<Sprite>("Icon/Broken"));
    // The key exists, but as a picture: asking for it as another type fails like a missing key.
    EXPECT_FALSE(assets.Load<AudioClip>("Icon/A"));
    EXPECT_FALSE(assets.Load<SpriteAtlas>("none"));
    EXPECT_THAT(failed, ElementsAre(".png", "Icon/Broken", "Icon/A", "none"));
    EXPECT_TRUE(log.Errors.empty() && log.Warnings.empty() && log.Messages.empty());
}

TEST_F(AssetsTest, ALargePictureIsReadWhenFirstWantedAndOneBrokenPastItsHeaderDrawsNothing) {
    const auto big = assets.Load<Texture>("Backdrop/Big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Size(), (Vector2{600, 600}));
    // Replaced before anything looked at it: what is drawn is the new one.
    Bitmap(600, 600, {0, 0, 255, 255}).SavePng(media.Path / "big.png");
    EXPECT_TRUE(big->IsOpaque());
    EXPECT_EQ(big->Picture().At(599, 599), (Pixel{0, 0, 255, 255}));

    const auto lossless = assets.Load<Texture>("Backdrop/Lossless");
    ASSERT_TRUE(lossless);
    EXPECT_EQ(lossless->Size(), (Vector2{700, 500}));
    EXPECT_FALSE(lossless->IsOpaque());
    // Colours are stored multiplied by their alpha, in the order blue, green, red: full red at
    // alpha 128 is 128 in both.
    EXPECT_EQ(lossless->Picture().At(699, 499), (Pixel{0, 0, 128, 128}));

    // Nothing tells it apart from a sound one until it is drawn; then it is nothing, and the log says why.
    const auto cut = assets.Load<Texture>("Backdrop/Cut");
    ASSERT_TRUE(cut);
    EXPECT_TRUE(log.Warnings.empty());
    EXPECT_FALSE(cut->IsOpaque());
    EXPECT_TRUE(cut->InkedPieces(false).empty());
    EXPECT_TRUE(cut->Picture().Pixels.empty());
    EXPECT_FALSE(log.Warnings.empty());
}

TEST_F(AssetsTest, APictureThatLetGoOfItsPixelsHasThemAndWhatDrawingNeedsOfThemWithoutItsFile) {
    // The left half clear, the right half opaque.
    Bitmap half(600, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 300; x < 600; ++x) half.At(x, y) = {0, 0, 255, 255};
    half.SavePng(media.Path / "big.png");
    const auto big = assets.Load<Texture>("Backdrop/Big");
    ASSERT_TRUE(big);
    // Reads the pixels while the file is still there; after the removal below there is nowhere
    // else to read them from.
    EXPECT_EQ(big->Picture().Pixels, half.Pixels);
    big->LetGoOfPixels();
    std::filesystem::remove(media.Path / "big.png");

    const std::uint64_t read = Bitmap::TexelsRead();
    // The opaque half begins at 300, so this region starts 4 texels inside it.
    EXPECT_TRUE(big->IsOpaqueWithin({{304, 0}, {600, 600}}));
    EXPECT_FALSE(big->InkedPieces(false).empty());
    EXPECT_EQ(big->Picture().Pixels, half.Pixels);
    // The counter has not moved, so the pixels came back from what the texture kept and not from
    // decoding a file.
    EXPECT_EQ(Bitmap::TexelsRead(), read);
    EXPECT_TRUE(log.Warnings.empty());
}

TEST_F(AssetsTest, CallsBackNextFrameInOrderUnlessTheOwnerIsGone) {
    Node& doomed = scene.Root().AddChild();
    std::vector<std::string> calls;
    // One callback does all that could upset the queue: it asks for more, destroys the owner of
    // the next request and throws. The doomed call is dropped, the one after it still comes, the
    // new request waits a frame, and the exception ends up as one logged error.
    assets.LoadLater<Sprite>("Missing", owner, [&](const SpriteRef& sprite) {
        calls.push_back(sprite ? "found" : "missing");
        assets.LoadLater<Sprite>("Icon/A", owner, [&](auto) { calls.push_back("fallback"); });
        doomed.Destroy();
        throw std::runtime_error("careless");
    });
    assets.LoadLater<Sprite>("Icon/A", doomed, [&](auto) { calls.push_back("doomed"); });
    assets.LoadAllLater<Sprite>("icons", owner, [&](auto all) { calls.push_back(std::to_string(all.size())); });
    EXPECT_TRUE(calls.empty());

    scene.RunFrame(0);
    EXPECT_THAT(calls, ElementsAre("missing", "2"));
    scene.RunFrame(0);
    EXPECT_THAT(calls, ElementsAre("missing", "2", "fallback"));
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(AssetsTest, AFrameWhoseShareIsSpentLeavesTheRestInOrderForTheNext) {
    // Even with no time to spend, each frame serves one request; otherwise the queue would stand
    // still for good.
    assets.SetShareOfFrame(std::chrono::milliseconds(0));
    std::vector<std::string> calls;
    for (const char* key : {"Icon/A", "Icon/B", "Missing"})
        assets.LoadLater<Sprite>(key, owner, [&, key](const SpriteRef&) { calls.emplace_back(key); });
    scene.RunFrame(0);
    EXPECT_THAT(calls, ElementsAre("Icon/A"));
    scene.RunFrame(0);
    scene.RunFrame(0);
    EXPECT_THAT(calls, ElementsAre("Icon/A", "Icon/B", "Missing"));
    EXPECT_FALSE(assets.IsLoading());
}

TEST_F(AssetsTest, AnAssetStaysUntilItsLastOwnerIsReleasedOrDestroyed) {
    Node& other = scene.Root().AddChild();
    std::weak_ptr<const Texture> texture;
    for (Node* node : {&owner, &other})
        assets.LoadLater<Texture>("Icon/A", *node, [&](auto loaded) { texture = loaded; });
    scene.RunFrame(0);
    // The first owner's claim is gone, but the other node still holds the texture, until it is
    // destroyed and a frame has run.
    assets.Release(owner);
    EXPECT_FALSE(texture.expired());
    other.Destroy();
    scene.RunFrame(0);
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetsTest, AFilmPlaysItsCuesIsSeenAtItsLastFrameExactlyOnceAndLetsGoOfItsPictures) {
    std::vector<std::string> played;
    audio.Started.Add(this, [&](const AudioClip& clip) { played.push_back(clip.Key); });
    auto& film = owner.Add<FilmPlayer>(assets.Load<SkeletonData>("Film"));
    int endings = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // Multiples of 0.9 land on neither the cue at 1 nor the end at 2: both are stepped over,
        // yet the cue sounds and the last frame is still shown, once.
        scene.RunFrame(0.9f);
        endings += film.IsPlaying() && film.Frame() == film.FrameCount() - 1;
    }
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(played, ElementsAre("Music/Intro", "Sound/sound_x"));

    film.Color.a = 0.5f;
    DrawList list;
    Painter painter(list, {});
    film.Draw(painter, Rect::Around({}, {3840, 1080}));
    // The part's far corner (3, 2) comes out doubled in this area. Half alpha halves the colour to
    // 128 and leaves the vertex alpha at 255.
    EXPECT_EQ(list.Vertices.at(2).Position, (Vector2{6, 4}));
    EXPECT_THAT(list.Vertices[2].Rgba, ElementsAre(128, 128, 128, 255));

    // Released, nothing keeps its pictures; shown again, it has them again.
    const std::weak_ptr<const Texture> sky = film.Data()->Parts.at(0).Picture.Texture;
    // The batches of the list hold the texture too, so it could not expire before this.
    list.Clear();
    film.Release();
    EXPECT_FALSE(film.Data());
    EXPECT_TRUE(sky.expired());
    owner.SetActive(false);
    EXPECT_FALSE(audio.Music());
    owner.SetActive(true);
    EXPECT_TRUE(film.IsPlaying());
    EXPECT_EQ(film.Time(), 0);
    EXPECT_EQ(film.Data()->Parts.at(0).Picture.Texture->Size(), (Vector2{8, 4}));
}

} // namespace
} // namespace Quorin

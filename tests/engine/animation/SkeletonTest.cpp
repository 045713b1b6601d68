/*
 * Runs a small two-bone figure through scene frames and checks the events heard, the pose reached
 * and the textures drawn. The fixture puts a SkeletonView into a scene and listens on its track
 * from the start; tests play or queue animations, let frames pass and compare what was heard, in
 * order, or what Draw put into the list.
 */
#include <gmock/gmock.h>

#include "engine/animation/SkeletonView.h"
#include "engine/render/Painter.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

// Each part has a texture of its own, 1 to 4 texels wide, by which a drawing shows what it used.
constexpr const char* Figure = R"({
  "parts": [{"name": "arm", "box": [0, -2, 20, 4], "rect": [0, 0, 1, 1]}, {"name": "broken"}, {"name": "relit"},
            {"name": "picture"}],
  "bones": [{"name": "body", "y": -40}, {"name": "arm", "parent": "body", "x": 10}],
  "slots": [{"name": "arm", "bone": "arm", "part": "arm"}, {"name": "badge", "bone": "body", "part": null}],
  "skins": {"base": {}, "Arm": {"arm": "broken"}, "Badge": {"picture": null}, "mirrored": {"arm": "relit"}},
  "animations": {
    "idle": {"duration": 1, "events": [[0.5, "breath"]]},
    "attack": {"duration": 0.6, "events": [[0, "swing"], [0.3, "hit"], [0.6, "rest"]],
               "bones": {"body": {"x": [[0, 0, "linear"], [0.6, 60, "linear"]]}, "arm": {"rotation": [[0, 90, "step"]]}},
               "slots": {"badge": {"part": [[0.2, "picture", "step"]]}},
               "figure": {"alpha": [[0, 0.5, "step"]]}}}})";

SkeletonRef MakeFigure() {
    auto data = SkeletonData::Parse("Figure", Figure);
    // Inked, since a clear picture draws nothing.
    for (int width = 1; auto& part : data.Parts)
        part.Picture = Sprite::Whole(Texture::Create({width++, 1, {0, 0, 255, 255}}));
    return std::make_shared<SkeletonData>(std::move(data));
}

struct SkeletonTest : testing::Test {
    SkeletonTest() {
        track.EventRaised.Add(this, [this](const std::string& name) { heard.push_back(name); });
        track.Completed.Add(this, [this](TrackEntry& entry) { heard.push_back("end " + entry.Animation().Name); });
    }

    DrawList Draw() {
        DrawList list;
        Painter painter(list, {});
        view.Draw(painter, {});
        return list;
    }
    std::vector<int> TexturesDrawn() {
        std::vector<int> widths;
        for (const auto& batch : Draw().Batches) widths.push_back(batch.State.Texture->Picture().Width);
        return widths;
    }
    float BodyX() const { return track.Pose().front().Position.x; }

    // Members are set up in this order: the view needs the scene, the track reference needs the
    // view, and the constructor's body uses them all.
    Scene scene;
    SkeletonView& view = scene.Root().AddChild().Add<SkeletonView>(MakeFigure());
    AnimationTrack& track = view.Track;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, OneLongFrameRaisesEveryEventAcrossTheQueueAndTheLaps) {
    track.Play("attack");
    track.Queue("idle", true);
    // 0.6 of the 2.2 seconds finish the attack with its three events. Of the 1.6 left, the first
    // lap of idle takes 1, and the second raises its breath at 0.5 and stands at 0.6.
    scene.RunFrame(2.2f);
    EXPECT_THAT(heard, ElementsAre("swing", "hit", "rest", "end attack", "breath", "end idle", "breath"));
    EXPECT_NEAR(track.Current()->Time(), 0.6f, 1e-4);
}

TEST_F(SkeletonTest, ARoutineThatWaitsForTheLengthFindsItCompleteAndHoldingItsLastPose) {
    bool complete = false;
    const auto wait = [&]() -> Routine {
        const auto entry = track.Play("attack");
        // Waits exactly the animation's length, so the track must have completed the entry by the
        // time the routine goes on.
        co_yield Seconds(view.Duration("attack"));
        complete = entry->IsComplete();
    };
    view.StartRoutine(wait());
    for (int frame = 0; frame < 100; ++frame) scene.RunFrame(1.0f / 60);
    EXPECT_TRUE(complete);
    EXPECT_THAT(heard, ElementsAre("swing", "hit", "rest", "end attack"));
    EXPECT_FLOAT_EQ(BodyX(), 60);
}

TEST_F(SkeletonTest, NeitherAReplacedNorAMissingAnimationKeepsAnybodyWaiting) {
    CapturedLog log;
    const auto attack = track.Play("attack");
    const auto queued = track.Queue("idle");
    // A missing animation still replaces the current one and clears the queue, completing both
    // entries. What ends afterwards has no name, hence the bare "end "; no frame ran before, so
    // the attack raised nothing.
    track.Play("dance", true);
    EXPECT_TRUE(attack->IsComplete() && queued->IsComplete());
    scene.RunFrame(0.1f);
    EXPECT_THAT(heard, ElementsAre("end "));
    EXPECT_THAT(log.Warnings, ElementsAre("no animation: dance for Figure"));
}

TEST_F(SkeletonTest, AnotherFormTakesOverInsideAnEventWithoutRepeatingIt) {
    track.EventRaised.Add(this, [&](const std::string& name, TrackEntry& entry) {
        if (name != "hit") return;
        view.SetData(MakeFigure());
        track.Play("attack")->Seek(entry.Time());
        // Listeners added before SetData hear nothing more, so the new form needs its own; started
        // at the old time, it does not raise hit again.
        track.EventRaised.Add(this, [&](const std::string& later) { heard.push_back("new " + later); });
    });
    track.Play("attack");
    scene.RunFrame(5);
    scene.RunFrame(5);
    EXPECT_THAT(heard, ElementsAre("swing", "hit", "new rest"));
}

TEST_F(SkeletonTest, FallsSilentWhenDestroyedInsideItsOwnEvent) {
    track.EventRaised.Add(this, [&] { view.GetNode().Destroy(); });
    const auto entry = track.Play("attack");
    scene.RunFrame(5);
    EXPECT_THAT(heard, ElementsAre("swing"));
    // The entry is still held here after its node is gone, and must report itself complete or a
    // routine waiting for it would hang.
    EXPECT_TRUE(entry->IsComplete());
}

TEST_F(SkeletonTest, MixesOutToTheSetupPoseAndQueuesFromThere) {
    track.Play("attack");
    scene.RunFrame(1);
    track.PlayEmpty(1);
    scene.RunFrame(0.25f);
    // A quarter of the one-second mix has passed, so three quarters of 60 remain.
    EXPECT_FLOAT_EQ(BodyX(), 45);
    EXPECT_EQ(track.CurrentName(), "");

    // Set before the next frame starts idle: without a mix it takes over from the setup pose at
    // once, with no trace of the 45.
    track.Queue("idle", true)->MixDuration = 0;
    scene.RunFrame(0.01f);
    EXPECT_EQ(track.CurrentName(), "idle");
    EXPECT_EQ(BodyX(), 0);
}

TEST_F(SkeletonTest, DrawsPartsOnTheirBonesWithTheFilesAxesTurnedUpright) {
    track.Play("attack");
    scene.RunFrame(0.1f);
    view.Color = {1, 0, 0};
    const DrawList list = Draw();
    // One quad only, since the badge gets its part at 0.2. After 0.1 seconds the body has moved to
    // 10, and the arm sits 10 further on.
    ASSERT_EQ(list.Vertices.size(), 4u);
    // The shoulder is at (20, 40), and a quarter turn clockwise points the arm down.
    EXPECT_LT((list.Vertices[0].Position - Vector2{18, 40}).Length(), 1e-3);
    EXPECT_LT((list.Vertices[2].Position - Vector2{22, 20}).Length(), 1e-3);
    // The red is already multiplied by the alpha of 0.5: 127.5, rounded up.
    EXPECT_THAT(list.Vertices[0].Rgba, ElementsAre(128, 0, 0, 128));
}

TEST_F(SkeletonTest, SkinsAddUpOverPartKeysMirroringAndOverrides) {
    track.Play("attack");
    scene.RunFrame(0.25f);
    EXPECT_THAT(TexturesDrawn(), ElementsAre(1, 4));

    EXPECT_TRUE(view.AddSkin("Arm") && view.AddSkin("Badge"));
    EXPECT_FALSE(view.SetSkin("Missing"));
    // Arm swaps the first part for the second, and Badge takes the picture away. The unknown skin
    // left both in place.
    EXPECT_THAT(TexturesDrawn(), ElementsAre(2));

    view.SetSkin("base");
    view.FigureScale = {-1, 1};
    view.TextureOverride = Texture::Create({9, 1, {0, 0, 255, 255}});
    // base alone replaced both skins. Mirroring turns the arm into the third part, which keeps its
    // texture, while the override takes the picture's place.
    EXPECT_THAT(TexturesDrawn(), ElementsAre(3, 9));
}

TEST(SkeletonData, NamesTheKeyAndTheFault) {
    const auto parse = [] { SkeletonData::Parse("Hog", R"({"parts": [], "bones": [{"name": "a", "parent": "a"}]})"); };
    // A bone does not count among the known names while its own parent is looked up.
    EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>("skeleton Hog: no bone \"a\""));
}

} // namespace
} // namespace Quorin

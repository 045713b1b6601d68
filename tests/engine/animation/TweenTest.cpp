/*
 * Steps a scene by hand, so that each value an animation writes can be worked out from the seconds
 * given to RunFrame. The tests start a tween or clip on the fixture's node, run frames and read
 * the node back. A shared counter tells how often a completion came, and a FAIL inside a callback
 * marks one that must not come. Several frames run far past the end, where the value has to stay
 * at its target.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/text/Typesetter.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

struct TweenTest : testing::Test {
    Scene scene;
    // The scene owns the node, so this reference has to be initialised after it.
    Node& node = scene.Root().AddChild("Knob");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, EasesFromWhereItFindsTheValueAndCompletesOnceEvenWhileHidden) {
    const Tween tween = Tweens::MoveX(node, 110, 1).OnComplete(count);
    // Moved after the tween was made, yet the tween starts from here: it reads its start when it
    // first runs. Halfway through, the default ease has covered three quarters, 10 + 0.75 * 100 =
    // 85.
    node.SetPosition({10, 5});
    node.SetActive(false);
    scene.RunFrame(0.5f);
    EXPECT_EQ(node.Position(), (Vector2{85, 5}));
    EXPECT_EQ(completions, 0);

    scene.RunFrame(9);
    scene.RunFrame(1);
    EXPECT_EQ(node.Position(), (Vector2{110, 5}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroLengthCompletesInAFrameOfItsOwn) {
    // The inner tween is made while a frame is already completing the outer one, and waits for the
    // next frame.
    Tweens::Fade(node, 0, 0).OnComplete([&] { Tweens::Fade(node, 1, 0).OnComplete(count); });
    EXPECT_EQ(node.Tint.a, 1);
    scene.RunFrame(0.01f);
    EXPECT_EQ(node.Tint.a, 0);
    EXPECT_EQ(completions, 0);
    scene.RunFrame(0.01f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    const Tween killed = Tweens::MoveX(node, 100, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    // The callback clears the very handle that Complete is called on, so the call has to outlast
    // it.
    Tween hurried = Tweens::MoveY(node, 100, 10).OnComplete([&] { hurried = {}, count(); });
    scene.RunFrame(0.25f);
    killed.Kill();
    killed.Complete();
    hurried.Complete();
    EXPECT_EQ(completions, 1);
    scene.RunFrame(20);
    EXPECT_EQ(node.Position(), (Vector2{25, 100}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, JumpsInAnArcAndRotatesTheShortWay) {
    node.SetRotation(350);
    Tweens::Jump(node, {100, 50}, 30, 1, 1).SetEase(Ease::Linear);
    Tweens::Rotate(node, 30, 1).SetEase(Ease::Linear);
    scene.RunFrame(0.5f);
    // Halfway along the line the height is 25, and the top of the arc adds 30. The turn from 350
    // to 30 is 40 degrees through zero, half of which ends at 370, that is 10.
    EXPECT_EQ(node.WorldPosition(), (Vector2{50, 55}));
    EXPECT_FLOAT_EQ(node.Rotation(), 10);
    scene.RunFrame(0.5f);
    EXPECT_EQ(node.WorldPosition(), (Vector2{100, 50}));
}

TEST_F(TweenTest, SequenceHandsOverInsideALongFrameAndTakesItsMembersWithIt) {
    const Tween last = Tweens::MoveX(node, 0, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    const Tween sequence = Tween::Sequence(node)
                               .Append(Tweens::MoveX(node, 100, 1).OnComplete(count))
                               .AppendInterval(1)
                               .Append(last)
                               .Insert(0, Tweens::MoveY(node, 7, 0.5f));
    // The first move takes 0 to 1 and the interval 1 to 2, so 0.25 is left for the last: 100 - 25
    // = 75.
    scene.RunFrame(2.25f);
    EXPECT_EQ(node.Position(), (Vector2{75, 7}));
    EXPECT_EQ(completions, 1);

    sequence.Kill();
    scene.RunFrame(5);
    EXPECT_EQ(node.Position().x, 75);
    EXPECT_FALSE(last.IsActive());
}

TEST_F(TweenTest, EndsWithItsNodeAndSurvivesAFailingNeighbour) {
    CapturedLog log;
    Tweens::Value(scene.Root(), 0, 1, 9, [](float) { throw std::runtime_error("broken"); });
    Tweens::Scale(node, {2, 2}, 0.1f).OnComplete([&] { node.Destroy(), count(); });
    const Tween orphan = Tweens::MoveX(node, 1, 0.1f).OnComplete([] { FAIL(); });
    scene.RunFrame(1);
    scene.RunFrame(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(orphan.IsActive());
    // Two frames ran but one error was logged: a tween that throws is not called again.
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(TweenTest, TypesShownCharactersAndSettingTheTextAfterAKillShowsAll) {
    Typesetter typesetter;
    auto& text = node.Add<Text>();
    const std::string line = "<color=#ff0000>你好</color>ab";
    const Tween typing = Tweens::Type(text, line, 1);
    EXPECT_EQ(text.VisibleCharacters(), 0);
    scene.RunFrame(0.5f);
    // Tags do not count, and a character of several bytes counts once: half of four is 2.
    EXPECT_EQ(text.VisibleCharacters(), 2);
    typing.Kill();
    text.SetText(line);
    EXPECT_EQ(text.VisibleCharacters(), std::nullopt);
}

TEST_F(TweenTest, ClipsPlayByNameLoopAndStopWithTheirNode) {
    Node& arrow = node.AddChild("Arrow");
    auto& player = node.Add<ClipPlayer>()
                       .Add(Clip("Bob").Looping().Key("Arrow", Clip::Y, {{0, 0}, {1, 8, Ease::Linear}}))
                       .Add(Clip("Fade").Key("", Clip::Alpha, {{0, 0.5f}, {2, 0}}));
    player.Finished.Add(this, count);
    EXPECT_EQ(player.Length("Fade"), 2);
    EXPECT_THROW(player.Play("Missing"), std::logic_error);

    player.Play("Fade");
    EXPECT_EQ(node.Tint.a, 0.5f);
    scene.RunFrame(3);
    EXPECT_EQ(node.Tint.a, 0);
    EXPECT_FALSE(player.IsPlaying());

    player.PlaysWhenShown = true;
    node.SetActive(false);
    node.SetActive(true);
    scene.RunFrame(2.25f);
    // Showing the node plays the clip added first. It loops every second, so 2.25 stands at 0.25
    // of a rise of 8.
    EXPECT_EQ(arrow.AnchoredPosition().y, 2);
    node.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Quorin

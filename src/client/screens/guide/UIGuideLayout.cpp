/*
 * Builds the tutorial's view: a blocker, the tips, the dialog, the hint with its continue button,
 * and the skip button. The small builders each make one kind of tip with its animation, and Bind
 * stores the finished nodes in the view's fields, through which the steps show and hide them.
 * Nearly everything starts hidden. UIGuideLayout puts the parts together, and has to build the
 * tips before the skip button, which reads the fields that they fill.
 */
#include "client/screens/guide/GuideTips.h"
#include "client/screens/guide/HoleImageSet.h"
#include "client/screens/guide/UIGuide.h"
#include "client/theme/Theme.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin {

using namespace Ui;

namespace {

// The clip starts whenever the node is shown, so a step has only to show or hide the tip.
// WaitForAniEnd and ShowArrowAni also take their waiting time from the clip's length.
Element Animated(Element tip, Clip clip) {
    tip->Add<ClipPlayer>().Add(std::move(clip)).PlaysWhenShown = true;
    return tip.Hidden();
}

/// The fingertip, which is the middle of the picture, lies on the node.
Element Pointer() {
    // The boxes have no size, so that placing the node places the fingertip. The clips find the
    // parts by the paths Ring and Hand/Finger; a renamed part would no longer move.
    const Element tip = Box().Size(0).With<GuidePointer>();
    const Element hand = Box(Picture("UI/Guide/Hand").Named("Finger")).Size(0).Named("Hand");
    return tip.Add(Picture("UI/Guide/Ring").Named("Ring"), hand.Bind(tip.Get<GuidePointer>().Hand));
}

/// Presses for that long, again and again.
Element Press(float held) {
    // Times in seconds from the start of a round. A click, held for 0.1, goes down at 0.3, up at
    // 0.4 and ends at 0.85. A long press, held for 0.9, goes up at 1.2 and ends at 1.65.
    const float down = 0.3f, up = down + held, end = up + 0.45f;
    return Animated(Pointer(),
                    Clip("Press")
                        .Looping()
                        .Key("Hand/Finger", Clip::X, {{0, 14}, {down, 0, Ease::InQuad}, {up, 0}, {end, 14}})
                        .Key("Hand/Finger", Clip::Y, {{0, -20}, {down, 0, Ease::InQuad}, {up, 0}, {end, -20}})
                        .Key("Ring", Clip::Scale, {{down, 0.4f}, {end, 1.15f, Ease::OutQuad}})
                        .Key("Ring", Clip::Alpha, {{down - 0.05f, 0}, {down, 1}, {up + 0.15f, 1}, {end, 0}}));
}

Element Drag() {
    const Element tip = Pointer();
    // The clip drives the way between the two spots as a share from 0 to 1, so one clip fits any
    // distance. The reference is to a component on the node that also carries the clip.
    const auto travel = [&pointer = tip.Get<GuidePointer>()](float share) { pointer.Progress = share; };
    // The finger presses by 0.35, travels from 0.45 to 1.45, and lets go after 1.5. The whole tip
    // has faded by 1.95, so the jump back to the start can't be seen.
    return Animated(tip, Clip("Drag")
                             .Looping()
                             .Key(travel, {{0.45f, 0}, {1.45f, 1, Ease::InOutQuad}})
                             .Key("", Clip::Alpha, {{0, 0}, {0.15f, 1}, {1.7f, 1}, {1.95f, 0}})
                             .Key("Hand/Finger", Clip::Scale, {{0, 1.2f}, {0.35f, 1}, {1.5f, 1}, {1.8f, 1.2f}})
                             .Key("Ring", Clip::Scale, {{0.15f, 1}, {0.35f, 0.55f}, {1.5f, 0.55f}, {1.8f, 1}}));
}

Element Flag() {
    const Element flag = Box(Picture("UI/Guide/Flag").Named("Flag")).Size(0).With<GuidePointer>();
    // Not looping: the flag drops 50 units once, in a quarter of a second, and then stays planted.
    return Animated(flag, Clip("Plant").Key("Flag", Clip::Y, {{0, 50}, {0.25f, 0, Ease::InQuad}}));
}

Element RightClick() {
    // Has no GuidePointer, since a right click counts anywhere on the map. It stays above the
    // middle of the screen.
    const Element mouse = Picture("UI/Guide/RightClick").At(Anchor::Center, {0, 120});
    return Animated(mouse, Clip("Pulse").Looping().Key("", Clip::Scale, {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}));
}

Element Spotlight() {
    // Highlight sets the targets, and the bound window is the hole that goes with them. The clip
    // plays once, and its 0.8 seconds are how long the continue button stays locked.
    const Element tip = Screen().With<GuideSpotlight>();
    tip.Add(Build(HoleLayout).Named("Hole").Bind(tip.Get<GuideSpotlight>().Window));
    return Animated(tip, Clip("Twinkle")
                             .Key("", Clip::Alpha, {{0, 0}, {0.2f, 1}})
                             .Key("Hole/Frame", Clip::Alpha, {{0.3f, 1}, {0.55f, 0.2f}, {0.8f, 1}}));
}

/// Leaves the screen as it is, and only gives time to read it.
Element Pause() {
    // The two equal keys change nothing to be seen. They only make the clip 0.8 seconds long.
    return Animated(Box(), Clip("Pause").Key("", Clip::Alpha, {{0, 1}, {0.8f, 1}}));
}

Element Arrow() {
    // One sweep of 480 units in 1.2 seconds, faded at both ends. ShowArrowAni hides the arrow
    // after it.
    return Animated(Picture("UI/Guide/Arrow"), Clip("Sweep")
                                                   .Key("", Clip::X, {{0, -240}, {1.2f, 240, Ease::InOutQuad}})
                                                   .Key("", Clip::Alpha, {{0, 0}, {0.2f, 1}, {1, 1}, {1.2f, 0}}));
}

// Gives the addresses of the view's fields, not the nodes. Tips fills the fields through them, and
// UIGuideLayout later reads the nodes from the same list, so a new spotlight has to be added only
// here.
std::vector<Node**> Spotlights(UIGuide& view) {
    return {&view.CardZoneTwinkleTip, &view.EnergeBarTwinkleTip, &view.PatternTwinkleTip,
            &view.CardTypeTwinkleTip, &view.TaskBoolTwinkleTip,  &view.StartTrialTwinkleTip};
}

Element Tips(UIGuide& view) {
    // Lets the clicks through, since the player has to press what the tips point at.
    const Element tips = Screen().PassThrough();
    for (Node** tip : Spotlights(view)) tips.Add(Spotlight().Bind(*tip));
    // A click and a long press share one picture, and differ only in how long the finger stays
    // down.
    tips.Add(Flag().Bind(view.FlagOnMapTip), Press(0.1f).Bind(view.LeftClickTip), Press(0.9f).Bind(view.LongClickTips),
             RightClick().Bind(view.RightClickTip), Pause().Bind(view.BlankAreaTips), Arrow().Bind(view.ArrowMoveTips));
    for (Node** tip : {&view.MoveMelissa12To32Tip, &view.MoveMelissa32To52Tip, &view.MelissaPatternMoveTwinkleTip,
                       &view.ExchangeCardTwinkleTip, &view.ThrowItemTip})
        tips.Add(Drag().Bind(*tip));
    return tips;
}

Element EndSign() {
    // The mark bobs inside a box of no size, so the clip moves it without touching the sign's own
    // place.
    const Element sign = Box(Symbol("Down", 30).Colored(Palette::GoldOnPaper).At(Anchor::Left, {8, 0}).Named("Mark"));
    return Animated(sign.Size(0).At(Anchor::Center),
                    Clip("Bob").Looping().Key("Mark", Clip::Y, {{0, 2}, {0.4f, -5}, {0.8f, 2}}));
}

/// A click anywhere counts as one on the box.
Element Speech(UIGuide& view) {
    const Element words = Paragraph().FontSize(34).Width(1040).MinHeight(110).TextAlign(Anchor::Left);
    const Element box = Box(Picture().At(Anchor::Center, {-400, 245}).Bind(view.Avatar),
                            PaperPanel(words.Bind(view.ContentText)).Padding({64, 48, 80, 32}).At(Anchor::Bottom),
                            Ribbon().At(Anchor::Center, {-70, 92}).Bind(view.Name), EndSign().Bind(view.EndSign));
    // The button fills the screen behind the box, and the box lets clicks through to it. Without
    // that, a click on the words themselves would do nothing.
    return Screen(Screen().Blocking().Clickable().Bind(view.DialogBtn),
                  box.Size(1400, 200).At(Anchor::Bottom, {0, ScreenMargin}).PassThrough());
}

} // namespace

Node& UIGuideLayout(UIGuide& view) {
    const Element hint = PaperPanel(Paragraph().FontSize(30).MaxWidth(660).Centered().Bind(view.HintText));
    const Element advice = Row(PopIn(hint).PassThrough().Hidden().Bind(view.Hint),
                               PrimaryButton("Continue").Hidden().Bind(view.TipContinueBtn));
    // Has to be built before the loop over the spotlights below, which reads the fields that this
    // binds.
    const Element tips = Tips(view);
    // Under the corner buttons; when a light reaches there, in the top row left of the battle's two corner buttons,
    // where it covers none of the battle's panels.
    constexpr float skipHeight = 68;
    const Element skip = SmallButton("SkipTutorial").Height(skipHeight).At(Anchor::TopRight, {-ScreenMargin, -160});
    OutOfTheLight& aside = skip.With<OutOfTheLight>().Get<OutOfTheLight>();
    // The offset goes left past two buttons and a gap of 40, and down by half the difference in
    // height, so that the lower button lines up with the middle of its taller neighbours. With a
    // TouchSize of 100, say, that half would be 16.
    aside.Aside = {-(ScreenMargin + 2 * TouchSize + 40), -(ScreenMargin + (TouchSize - skipHeight) / 2)};
    aside.Clear.push_back(&advice.GetNode());
    for (Node** tip : Spotlights(view)) aside.Lights.push_back(*tip);
    // The blocker comes first and so lies beneath the rest: it stops touches to what is under the
    // view, but not those to the dialog and the buttons.
    return Screen(Screen().Blocking().Hidden().Bind(view.Bg), tips.Bind(view.TipsTrans),
                  Speech(view).Hidden().Bind(view.DialogGO), advice.Gap(20).At(Anchor::Top, {0, -ScreenMargin}),
                  skip.Hidden().Bind(view.SkipBtn));
}

} // namespace Quorin

/*
 * Builds the casino screen's node tree and fills the view's widget pointers on the way. Small
 * helpers make the reel window, the needle, the lever, the stakes and the two parity buttons, and
 * the last function sets them into one cabinet. Each Bind writes a pointer into the view, so code
 * that follows such a pointer has to come after the Bind that sets it. The lever and the bet
 * button both end in ClickBetBtn.
 */
#include <cmath>
#include <numbers>

#include "client/screens/run/UIPlateNumber.h"
#include "client/screens/run/events/CasinoControls.h"
#include "client/screens/run/events/UICasino.h"
#include "client/theme/Theme.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin {

using namespace Ui;

namespace {

// Size of one plate on the reel. The window below is derived from it.
constexpr Vector2 PlateSize{250, 176};

Element Gambling(const std::string& name) {
    return Picture("UI/Fate/Gambling/" + name);
}

Node& ReelLayout(UICasinoNumbers& view) {
    // The window comes to 242 by 334.4, slightly narrower than a plate and a little less than two
    // plates high, so the clipping hides whatever lies beyond that.
    const Element window = Box().Size(PlateSize.x - 8, 1.9f * PlateSize.y).Clip().Bind(view.Mask);
    // The loop takes each pointer by reference so that Bind fills the view's own array. All plates
    // start at the same central point, since nothing here spreads them out.
    for (Image*& plate : view.Numbers)
        window.Add(Build(UIPlateNumberLayout)
                       .Size(PlateSize.x, PlateSize.y)
                       .At(Anchor::Center)
                       .Bind(plate)
                       .Bind(view.NumberImg));
    return Stack(window, Gambling("Glass").At(Anchor::Center));
}

/// The needle chatters against the reel, hardest when that is fastest.
Element Needle(ClipPlayer*& player) {
    // The pivot sits at 80% of the width, so the needle swings about a point near one end and not
    // about its middle.
    const Element needle = Gambling("Needle").Pivot({0.8f, 0.5f}).With<ClipPlayer>().Bind(player);
    const auto chatter = [&node = needle.GetNode()](float progress) {
        // The first sine is an envelope that is zero at both ends of the clip and full halfway.
        // The fast second sine makes the strikes, and its absolute value keeps them to one side of
        // rest. At progress 0.5 this gives 16 * 1 * |sin 45|, about 13.6, and at 0 and 1 the
        // needle is back at rest.
        node.SetRotation(16 * std::sin(progress * std::numbers::pi_v<float>) * std::abs(std::sin(progress * 90)));
    };
    // Progress goes from 0 to 1 over the clip's 4 seconds.
    player->Add(Clip("CasinoScroll").Key(chatter, {{0, 0}, {4, 1}}));
    return needle;
}

Element Lever(UICasino& view) {
    const Element arm = Gambling("Lever").With<ClipPlayer>().Bind(view.Lever);
    // A negative vertical scale flips the arm, so it looks pulled down: it passes through zero to
    // -0.7 at 0.22, holds until 0.34 and is upright again at 0.8.
    view.Lever->Add(Clip("CasinoLever").Key("", Clip::ScaleY, {{0, 1}, {0.22f, -0.7f}, {0.34f, -0.7f}, {0.8f, 1}}));
    return Pressable(arm).OnClick(view, &UICasino::ClickBetBtn);
}

/// The smallest stake is at the bottom. The outer two lie where the marker's travel ends.
Element Stakes(UICasino& view) {
    const Element stakes = Box().Fill();
    // Three stakes have two gaps between them, hence the half. If the travel ran from -100 to 100,
    // they would lie at -100, 0 and 100. A different number of stakes needs a different divisor.
    const float spacing = (UIVernierMove::Highest - UIVernierMove::Lowest) / 2;
    for (float y = UIVernierMove::Lowest; Text * &amount : view.BetTexts) {
        const Element stake = Tile(Amount("AbyssCoin", amount, 38)).Size(156, TouchSize);
        stakes.Add(Pressable(stake).At(Anchor::Center, {34, y}));
        y += spacing;
    }
    // The marker starts at the lowest stake and shares that stake's vertical position.
    const Element marker = Gambling("Marker").At(Anchor::Center, {-72, UIVernierMove::Lowest});
    marker.With<UIVernierMove>().Bind(view.UIVernierMove);
    // This follows a pointer that the Bind just above has set, so the two lines cannot be swapped.
    view.UIVernierMove->BetNumTrans = &stakes.GetNode();
    return Box(Caption("CasinoStake", 30).Colored(Palette::Sun).At(Anchor::Center, {0, 176}), stakes, marker)
        .Size(250, 400);
}

// The name picks both the art and the text: "Odd" gives the picture OddButt and the caption key
// CasinoOdd.
Element Parity(const std::string& name, UICasinoBetEvenOrOdd*& button, Text*& label, Node*& selected) {
    const Element face = Gambling(name + "Butt").With<UICasinoBetEvenOrOdd>().Bind(button);
    face.Bind(button->Face);
    // The view and the button both point to this one highlight node. It starts hidden and lets
    // clicks through to the face beneath it.
    face.Add(Gambling("Chosen").At(Anchor::Center).PassThrough().Hidden().Bind(selected).Bind(button->Highlight),
             Caption("Casino" + name, 40).At(Anchor::Center, {0, 26}).Bind(label));
    return Pressable(face).OnClick(*button, &UICasinoBetEvenOrOdd::ClickEvenOrOdd);
}

} // namespace

Node& UICasinoLayout(UICasino& view) {
    const Element parities =
        Column(Caption("CasinoCall", 30).Colored(Palette::Sun), Parity("Odd", view.Odd, view.OddText, view.OddSelected),
               Parity("Even", view.Even, view.EvenText, view.EvenSelected));
    const Element throws = Plate(
        Row(Symbol("Dice", 34), Caption("CasinoThrowsLeft"), Caption({}, 30).Colored(Palette::Sun).Bind(view.TimesLeft))
            .Gap(10));
    const Element bet =
        SecondaryButton("CasinoBet", Tone::Green).Bind(view.BetBtn).OnClick(view, &UICasino::ClickBetBtn);
    const Element cabinet = Gambling("Cabinet").Add(
        Lever(view).At(Anchor::Center, {556, -30}),
        Caption("CasinoInvite", 32).Size(620, 56).At(Anchor::Center, {0, 282}).Bind(view.Verdict),
        Stakes(view).At(Anchor::Center, {-336, 10}),
        Build(ReelLayout).At(Anchor::Center, {0, 4}).Bind(view.UICasinoNumbers),
        Needle(view.PointerShakeAni).At(Anchor::Center, {140, 4}), parities.Gap(20).At(Anchor::Center, {336, 24}),
        throws.At(Anchor::Center, {-318, -296}), bet.At(Anchor::Center, {0, -296}),
        Note("CasinoOdds").Colored(Palette::Paper).Width(270).Centered().At(Anchor::Center, {330, -296}));
    // The cover comes last so that it lies over the cabinet and the frame once it is shown.
    return Screen(Backdrop("UI/Fate/Places/Den"), cabinet.At(Anchor::Center, {0, -40}),
                  Build(GeneralFrameLayout).Bind(view.GeneralFrame),
                  Solid(Color::Clear).Fill().Hidden().Bind(view.CoverImg));
}

} // namespace Quorin

/*
 * Builds what surrounds a screen: shade and title at the top, the back button and purses on the
 * left, the menu buttons on the right, the confirm button at the bottom, and over them the popup
 * about a building and the dimming mask. Each helper builds one piece and hands its nodes to
 * pointers of the view through `Bind`, so the view can use those pointers only once the layout has
 * run. Pieces that depend on state start hidden here, and the view shows them later.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float TopMargin = 16;

Element Purse(const std::string& currency, Text*& amount, Node*& entry) {
    // The fixed width keeps the purses beside it from shifting when the amount gains or loses
    // digits.
    const Element number = Caption(Literal("0"), 28).Width(88).Bind(amount);
    const Element plate = Plate(Row(CurrencyPicture(currency, 46), number).Gap(4)).Padding({12, 7});
    return plate.Named(currency).With<GFrameCurrencyIcon>().Blocking(TouchSize).Bind(entry);
}

Element TaskLight() {
    const Element light = Box(Picture("Theme/DiscHalo").Fill(-18), Picture("Theme/DiscHalo").Fill(-22).Additive(),
                              Disc(36, Tone::Red).Add(Symbol("Alert", 22)).At(Anchor::TopRight, {6, 4}));
    // The first and last keys both hold alpha 1, so the loop restarts without a jump. In between,
    // the light fades to 0.45 at 0.8 and is back at 1.6.
    const Clip breath = Clip("Breathe").Looping().Key("", Clip::Alpha, {{0, 1}, {0.8f, 0.45f}, {1.6f, 1}});
    light->Add<ClipPlayer>().Add(breath).PlaysWhenShown = true;
    return light.Fill().PassThrough().Hidden();
}

Element SceneInfoPopup(GeneralFrame& view) {
    const Element text = Paragraph().FontSize(30).Width(760).Centered().Bind(view.SceneInfoTxt);
    const Element dialog = Dialog(Ribbon().Bind(view.SceneName), text).Add(CloseButton().Bind(view.CloseSceneInfoBtn));
    // A click on the modal closes it. The close button gets no handler here, only its pointer in
    // the view.
    return Modal(dialog).OnClick(view, &GeneralFrame::CloseScnenInfo).Hidden().Bind(view.ScnenInfoContentObj);
}

} // namespace

Node& GeneralFrameLayout(GeneralFrame& view) {
    // Just the run's coins start visible, which fits the view's initial mode, `InGame`. The other
    // three wait hidden.
    const Element purses =
        Row(Purse("Medal", view.Medal, view.MedalObj).Hidden(), Purse("Cipee", view.Cipee, view.CipeeObj).Hidden(),
            Purse("Hiralion", view.Hiralion, view.HiralionObj).Hidden(),
            Purse("AbyssCoin", view.AbyssCoin, view.AbyssCoinObj));
    const Element left = Row(RoundButton("Back").Bind(view.ReturnBtn), purses.Gap(10).Bind(view.CurrencyInfo));
    const Element right = Row(RoundButton("Tasks").Bind(view.TaskBookBtn).Add(TaskLight().Bind(view.LightAniObj)),
                              RoundButton("Manual").Bind(view.ManualBtn), RoundButton("Codex").Bind(view.GalleryBtn),
                              RoundButton("Settings").Bind(view.SettingBtn));
    // Both pointers come from one element: the button for its clicks, the node to show or hide it.
    const Element info = RoundButton("Info", Tone::Teal, 60).Bind(view.SceneInfoBtn).Bind(view.SceneInfoObj);
    const Element confirm = PrimaryButton("Confirm").MinWidth(300).Bind(view.ConfirmBtn).Bind(view.ConfirmBtnText);

    // Later children lie over earlier ones, so the mask comes last to cover the buttons and the
    // popup too.
    return Screen(Picture("Theme/Shade").Height(150).Dock(Anchor::Top).PassThrough(),
                  Picture().Size(520, 116).At(Anchor::Top).PassThrough().Bind(view.Title),
                  info.At(Anchor::Top, {300, -22}).Hidden(),
                  left.Gap(20).Height(TouchSize).At(Anchor::TopLeft, {ScreenMargin, -TopMargin}),
                  right.Gap(12).At(Anchor::TopRight, {-ScreenMargin, -TopMargin}),
                  confirm.At(Anchor::BottomRight, {-ScreenMargin, ScreenMargin}), SceneInfoPopup(view),
                  Solid(Palette::Dim).Fill().Hidden().Bind(view.Mask));
}

} // namespace Quorin

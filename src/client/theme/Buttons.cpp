/*
 * Builds the buttons of the theme by layering: a face is sized and coloured, then given its
 * flashes, sink, touch area and, for most kinds, a halo. The text buttons all pass through
 * `ButtonOf`, and the round ones share its last step, `WithHalo`. Later calls on the returned
 * element override the defaults set further down.
 */
#include "client/theme/Theme.h"

#include "client/shell/input/EscapeCloses.h"

namespace Quorin {

// Changes the look of this tab alone and tells nobody. `Face` and `Label` must be bound first.
void TabButton::SetSelected(bool value) {
    selected = value;
    Face->SetSprite(selected ? "Theme/TabOn" : "Theme/TabOff");
    Label->Color = selected ? Palette::Ink : Palette::Muted;
}

namespace Ui {
namespace {

constexpr float ButtonHeight = 92;
constexpr Color DisabledTint = Color::Hex(0xbdb5d9);

ButtonLook Lively(float sink) {
    return {.HoverFlash = Palette::Sun.WithAlpha(0.16f), .PressFlash = Palette::Ink.WithAlpha(0.25f), .Sink = sink};
}

Element WithHalo(Element face, std::string_view haloKey, float reach) {
    ButtonLook look = Lively(6);
    // The halo reaches beyond the face by `reach` and lets the pointer through. It is bound into
    // `look` before `Clickable` receives that look.
    face.Add(Picture(haloKey).Fill(-reach).PassThrough().Hidden().Bind(look.Glow));
    // Plain grey would be brighter than the violet around it.
    face.Clickable(look).Get<Button>().StateChanged.Add(&face.GetNode(), [face](Button::State state) {
        // Replaces the colour but keeps the face's present alpha, so a translucent button stays so
        // when it is disabled or enabled.
        face->Tint = (state == Button::State::Disabled ? DisabledTint : Color::White).WithAlpha(face->Tint.a);
    });
    return face.Blocking(TouchSize);
}

} // namespace

Element PrimaryButton(const Wording& wording) {
    return SecondaryButton(wording, Tone::Orange);
}

Element SecondaryButton(const Wording& wording, Tone tone) {
    return ButtonOf(Caption(wording, TextSize::Heading), tone);
}

Element SmallButton(const Wording& wording, Tone tone) {
    // These replace the 92 height, the 250 minimum width and the wider padding that `ButtonOf` has
    // set.
    return ButtonOf(Caption(wording), tone).Height(68).MinWidth(160).Padding({34, 4, 34, 10});
}

Element ButtonOf(Element content, Tone tone) {
    const Element face = Stack(content).Background(ToneSprite("Button", tone)).Height(ButtonHeight).MinWidth(250);
    return WithHalo(face.Padding({44, 6, 44, 14}), "Theme/ButtonHalo", 18);
}

Element RoundButton(std::string_view symbol, Tone tone, float size) {
    // The reach grows with the disc: 96 gives 20, and the 68 of `CloseButton` gives about 14.
    return WithHalo(Disc(size, tone).Add(Symbol(symbol, size * 0.6f)), "Theme/DiscHalo", size * 20 / 96);
}

Element CaptionedButton(std::string_view symbol, const Wording& wording, Tone tone) {
    return Column(RoundButton(symbol, tone), Caption(wording, TextSize::Small));
}

Element CloseButton() {
    const Element button = RoundButton("Close", Tone::Red, 68).At(Anchor::TopRight, {22, 22});
    button->Add<EscapeCloses>();
    return button;
}

Element Tab(const Wording& wording) {
    const Element label = Heading(wording).FontSize(30).Centered().NoWrap().Shrink();
    const Element tab = Stack(label).Background("Theme/TabOff").Height(68).MinWidth(170).Padding({28, 8, 28, 0});
    TabButton& button = tab->Add<TabButton>();
    // Has to precede `SetSelected`, which writes through both pointers.
    tab.Bind(button.Face).Bind(button.Label);
    button.SetSelected(false);
    return tab.Clickable(Lively(0)).Blocking(TouchSize);
}

Element Pressable(Element element) {
    return element.Clickable(Lively(3));
}

} // namespace Ui
} // namespace Quorin

/*
 * Assembles the theme's input controls and meters from its surfaces and text. Most functions style
 * the parts and hand them to an engine builder such as `ToggleOf` or `SliderOf`, which supplies
 * the behaviour. The meter is the exception: its own class here turns values into a fill and a
 * label.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/theme/Theme.h"

namespace Quorin {

void Meter::Set(int value, int max) {
    // The casts keep the fraction: 3 of 4 gives 0.75 rather than 0. A `max` of zero or less
    // empties the bar instead of dividing.
    SetFraction(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
    Label->SetText(fmt::format("{} / {}", value, max));
}

void Meter::SetFraction(float fraction) {
    // 120 of 100 fills the bar and no more, though the label that `Set` writes still reads "120 /
    // 100".
    Fill->FillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

namespace Ui {

Element Bar(Tone tone, float width, float height) {
    const Element bar = Stack().Background("Theme/Track").Size(width, height);
    Meter& meter = bar->Add<Meter>();
    const Element label = BarLabel().At(Anchor::Center).Bind(meter.Label);
    // The label is bound even when it is hidden, so `Set` can write to it at any height.
    label->SetActive(height >= 26);
    return bar.Add(Picture(ToneSprite("Bar", tone)).Fill().Bind(meter.Fill), label);
}

Element Checkbox(const Wording& wording) {
    const Element mark = Symbol("Check", 40).Colored(Palette::Sun);
    // `mark` is used twice: it sits in the slot, and it is also the part that the toggle switches.
    return ToggleOf(Row(Slot(48, 48).Add(mark), Paragraph(wording)).Gap(14), mark).Blocking(TouchSize);
}

Element Switch() {
    const auto side = [](std::string_view track, Vector2 knobAt) {
        return Picture(track).Add(Picture("Theme/Knob").At(knobAt));
    };
    // The "on" picture fills the whole of the "off" one and has its knob at the other end, so
    // showing it is enough to flip the switch.
    return ToggleOf(side("Theme/SwitchOff", Anchor::Left), side("Theme/SwitchOn", Anchor::Right).Fill())
        .Blocking(TouchSize);
}

Element SliderBar(float width) {
    // The track is drawn 24 high but asks for a touch area of `TouchSize`, 88.
    return SliderOf(Picture("Theme/Track").Size(width, 24).Blocking(TouchSize), Picture(ToneSprite("Bar", Tone::Gold)),
                    Picture("Theme/Knob"));
}

Element Chooser(float width) {
    const auto frame = [](Element items) { return Plate(Column(items)).Padding(10); };
    const auto item = [](const std::string& label, bool chosen) {
        const Element text = Paragraph(Literal(label)).Colored(chosen ? Palette::Gold : Palette::Paper).Grow();
        return Pressable(Row(text).Padding({14, 14}).Background(Palette::Night));
    };
    const Element face = Plate(Row(Paragraph().NoWrap().Shrink().Grow(), Symbol("Down", 28))).Size(width, 68);
    return Pressable(DropdownOf(face, frame, item));
}

Element TextField(const Wording& placeholder, float width) {
    return InputFieldOf(Row().Background("Theme/Slot").Size(width, 72).Padding({22, 0}), Paragraph(),
                        Paragraph(placeholder).Colored(Palette::Muted).Alpha(0.7f).NoWrap());
}

Element ScrollList(Element content) {
    constexpr float thumbWidth = 12;
    const Element padded = Column(content).AlignX(Alignment::Stretch).AlignY(Alignment::Start);
    // The right padding of 12 + 8 = 20 keeps the content clear of the thumb, with a gap of 8.
    return WithThumb(Scroll(padded.Padding({0, 0, thumbWidth + 8, 0})), Picture("Theme/Thumb").Width(thumbWidth));
}

} // namespace Ui
} // namespace Quorin

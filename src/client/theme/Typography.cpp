/*
 * Builds the theme's texts. The factories hand a wording, a size and a colour to one helper, which
 * chooses between a translated phrase and a plain label, then chain their own styling on the
 * result. OnPaper works on finished elements instead: it recolours the texts it finds at the time
 * of the call, so children added later keep their light colours.
 */
#include "client/theme/Theme.h"

namespace Quorin::Ui {
namespace {

Element Lettering(const Wording& wording, float size, Color color) {
    // An empty key has nothing to look up, so it becomes an empty label that the view can fill
    // later.
    const Element label = wording.IsKey && !wording.Value.empty() ? Phrase(wording.Value) : Label(wording.Value);
    return label.FontSize(size).Colored(color);
}

} // namespace

Wording Literal(std::string text) {
    Wording wording(std::move(text));
    wording.IsKey = false;
    return wording;
}

Element Headline(const Wording& wording) {
    // This colour comes after Caption's white and replaces it.
    return Caption(wording, TextSize::Display).Colored(Palette::Sun);
}

Element Title(const Wording& wording) {
    return Lettering(wording, TextSize::Title, Palette::Gold).Bold();
}

Element Heading(const Wording& wording) {
    return Lettering(wording, TextSize::Heading, Palette::Paper).Bold();
}

Element Paragraph(const Wording& wording) {
    return Lettering(wording, TextSize::Body, Palette::Paper);
}

Element Note(const Wording& wording) {
    return Lettering(wording, TextSize::Small, Palette::Muted);
}

// Sizes above Title get the thicker outline: a Headline of 64 has 5, a BarLabel of 24 has 3.
Element Caption(const Wording& wording, float size) {
    return Lettering(wording, size, Palette::White)
        .Bold()
        .Outline(size > TextSize::Title ? 5 : 3, Palette::Ink)
        .Centered()
        .NoWrap()
        .Shrink();
}

Element BarLabel() {
    return Caption({}, 24);
}

Element Section(const Wording& wording) {
    const Element heading = Lettering(wording, 30, Palette::Gold).Bold();
    return Column(Row(Picture("Theme/Stud").Size(20), heading).Gap(10),
                  Solid(Palette::Gold.WithAlpha(0.35f)).Height(2).Stretch())
        .AlignX(Alignment::Start)
        .Gap(4)
        .Stretch();
}

Element OnPaper(Element element) {
    using namespace Palette;
    constexpr std::pair<Color, Color> counterparts[] = {
        {Paper, Ink}, {Gold, GoldOnPaper}, {Muted, MutedOnPaper}, {Good, GoodOnPaper}, {Bad, BadOnPaper}};
    for (Text* text : element->GetAllInChildren<Text>(true)) {
        // Outlined texts keep their colours, since the ink outline already sets them off from the
        // paper.
        if (text->Style().Outline > 0) continue;
        // The loop goes on after a match, so no dark colour may equal the light one of a later
        // pair, or the text would change twice.
        for (const auto& [light, dark] : counterparts)
            if (text->Color == light) text->Color = dark;
    }
    return element;
}

} // namespace Quorin::Ui

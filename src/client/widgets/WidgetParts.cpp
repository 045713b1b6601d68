/*
 * Composes small reusable elements from the theme's building blocks. Pointer references passed in
 * are bound to the nodes built here, so callers can change them later.
 */
#include "client/widgets/WidgetParts.h"

#include <fmt/format.h>

namespace Quorin::Ui {

Element CurrencyPicture(std::string_view currency, float size) {
    return Picture(fmt::format("UI/GeneralFrame/{}", currency)).Size(size).Contain();
}

Element Amount(std::string_view currency, Text*& number, float size) {
    // The picture is 1.45 times the text size: the default 30 gives 43.5.
    return Row(CurrencyPicture(currency, size * 1.45f), Caption({}, size).Bind(number)).Gap(6);
}

Element LevelMedal(float size) {
    // The default 52 asks for a caption of 28.6, raised to `TextSize::Small` if that is larger.
    return Disc(size).Add(Caption({}, std::max(TextSize::Small, size * 0.55f)));
}

Element Overlay(Element content, Button*& mask) {
    const Element shade = Picture("Theme/Slot").Fill(4).Alpha(0.86f).Clickable().Bind(mask);
    return Box(shade, PopIn(content).At(Anchor::Center)).Fill().Hidden();
}

Element OnBottomRim(Element element) {
    return element.At(Anchor::Bottom, {0, -56});
}

} // namespace Quorin::Ui

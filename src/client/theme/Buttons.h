#pragma once

#include "client/theme/Typography.h"

namespace Quorin {

class Image;
class Text;

/// A button that looks chosen or not. Its view decides which of a row is.
class TabButton final : public Button {
public:
    Image* Face = nullptr;
    Text* Label = nullptr;

    bool IsSelected() const { return selected; }
    void SetSelected(bool value);

private:
    bool selected = false;
};

namespace Ui {

/// Orange: one to a screen.
Element PrimaryButton(const Wording& wording = {});
Element SecondaryButton(const Wording& wording = {}, Tone tone = Tone::Violet);
/// For rows of a list and other tight places.
Element SmallButton(const Wording& wording = {}, Tone tone = Tone::Violet);
/// A button's face around any content, such as a price.
Element ButtonOf(Element content, Tone tone = Tone::Violet);

Element RoundButton(std::string_view symbol, Tone tone = Tone::Violet, float size = TouchSize);
/// With a caption beneath it.
Element CaptionedButton(std::string_view symbol, const Wording& wording, Tone tone = Tone::Violet);
/// Pins itself to the top right corner of the panel that it is added to.
Element CloseButton();

/// A `TabButton`. Put a row of them directly above a panel.
Element Tab(const Wording& wording = {});

/// Makes anything a button that lights up and sinks: a tile, a card, an icon.
Element Pressable(Element element);

} // namespace Ui
} // namespace Quorin

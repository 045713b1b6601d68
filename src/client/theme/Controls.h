#pragma once

#include "client/theme/Typography.h"

namespace Quorin {

class Image;
class Text;

/// A bar with room for a line of text.
class Meter final : public Behaviour {
public:
    Image* Fill = nullptr;
    Text* Label = nullptr;

    /// Also writes "value / max".
    void Set(int value, int max);
    void SetFraction(float fraction);
};

namespace Ui {

/// A `Meter`. One that is lower than 26 hides its text.
Element Bar(Tone tone, float width, float height = 32);

// To bind one of these, include the engine's header of the class that is named.

/// A `Toggle`.
Element Checkbox(const Wording& wording = {});
/// A `Toggle`.
Element Switch();
/// A `Slider`.
Element SliderBar(float width);
/// A `Dropdown`.
Element Chooser(float width);
/// An `InputField`.
Element TextField(const Wording& placeholder, float width);
/// A `ScrollView` with a gold bar. Give it a `Height`, a `MaxHeight` or room to `Grow`.
Element ScrollList(Element content);

} // namespace Ui
} // namespace Quorin

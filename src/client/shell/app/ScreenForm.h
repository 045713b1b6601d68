#pragma once

#include <string>
#include <vector>

#include "engine/render/Geometry.h"

namespace Quorin {

enum class ScreenForm {
    ExclusiveFullScreen,
    FullScreenWindow,
    Windowed_1280_720,
    Windowed_1600_900,
    Windowed_1920_1080,
    Windowed_2560_1440,
    Windowed_3840_2160,
};

namespace Enums {

/// Zero for the two full-screen forms, and 9999 square for a value that is no form.
Vector2 ScreenFormToRS(ScreenForm form);
/// Whether it fits a display of that size.
bool IsValid(ScreenForm form, Vector2 display);
/// The forms to offer. The largest is honoured when it is stored, but never offered.
std::vector<ScreenForm> ValidScreenForms(Vector2 display);
/// In the current language. Throws for a value that is no form.
std::string ScreenFormToString(ScreenForm form);

} // namespace Enums
} // namespace Quorin

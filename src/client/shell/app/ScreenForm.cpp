/*
 * Ties each screen form to a size through one table, indexed by the form's number. The checks
 * against a display, the list of forms to offer and the labels all draw on that table.
 */
#include "client/shell/app/ScreenForm.h"

#include <fmt/format.h>

#include "data/ClientConfig.h"
#include "framework/Assert.h"

namespace Quorin::Enums {
namespace {

// Must keep the order of `ScreenForm`. The zeros of the two full-screen forms make them fit every
// display.
constexpr Vector2 Resolutions[] = {{0, 0}, {0, 0}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

bool IsKnown(ScreenForm form) {
    // A negative number turns into a huge unsigned one, so this single comparison rejects it too.
    return static_cast<std::size_t>(form) < std::size(Resolutions);
}

} // namespace

Vector2 ScreenFormToRS(ScreenForm form) {
    return IsKnown(form) ? Resolutions[static_cast<std::size_t>(form)] : Vector2{9999, 9999};
}

bool IsValid(ScreenForm form, Vector2 display) {
    const Vector2 size = ScreenFormToRS(form);
    return display.x >= size.x && display.y >= size.y;
}

std::vector<ScreenForm> ValidScreenForms(Vector2 display) {
    std::vector<ScreenForm> forms;
    // The `<` leaves out the last form. A display of 1920 by 1080 gets five: both full-screen
    // forms and the windows up to its own size.
    for (int value = 0; value < static_cast<int>(ScreenForm::Windowed_3840_2160); ++value)
        if (const auto form = static_cast<ScreenForm>(value); IsValid(form, display)) forms.push_back(form);
    return forms;
}

std::string ScreenFormToString(ScreenForm form) {
    FC::Assert(IsKnown(form), fmt::format("unknown ScreenForm {}", static_cast<int>(form)));
    if (form == ScreenForm::ExclusiveFullScreen) return ClientConfig::Localized("全屏幕模式", "Fullscreen");
    if (form == ScreenForm::FullScreenWindow) return ClientConfig::Localized("无边框全屏", "Borderless");
    const Vector2 size = ScreenFormToRS(form);
    return fmt::format("{:.0f} * {:.0f}", size.x, size.y);
}

} // namespace Quorin::Enums

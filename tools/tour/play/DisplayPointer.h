#pragma once

#include <filesystem>
#include <memory>

#include "engine/input/InputEvent.h"

namespace Quorin {

/// Moves the display's own pointer over the game's window, presses its buttons and turns its wheel, for each pointer
/// event that it is given, so that the game takes them from the display as it takes a mouse's. Needs a game in a window
/// on an X display.
class DisplayPointer {
public:
    DisplayPointer();
    ~DisplayPointer();
    DisplayPointer(const DisplayPointer&) = delete;
    DisplayPointer& operator=(const DisplayPointer&) = delete;

    /// Returns once the game's window has the event waiting. Throws if it never comes.
    void Send(const InputEvent& event);
    /// Of the window as the display shows it.
    void Picture(const std::filesystem::path& file) const;

private:
    /// Moves to the point of the screen, in the game's reckoning.
    void MoveTo(Vector2 point);
    void PressButton(unsigned button, bool down, unsigned sdlEvent);
    void Await(unsigned sdlEvent, int count);

    /// To the display, apart from the game's own.
    struct Connection;
    std::unique_ptr<Connection> display;
    /// Where the pointer was last moved to, in the window.
    int atX = -1, atY = -1;
};

} // namespace Quorin

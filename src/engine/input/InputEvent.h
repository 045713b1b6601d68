#pragma once

#include <string>
#include <variant>

#include "engine/render/Geometry.h"

namespace Quorin {

/// Keys that type a character have its lower-case code. A phone's back key is `Escape`.
// clang-format off
enum class Key {
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    BackQuote = '`', A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Left = 256, Right, Up, Down, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Other,
};
// clang-format on

enum class PointerButton { Left, Right, Middle };

struct PointerMoved {
    Vector2 Position;
};
struct PointerButtonChanged {
    Vector2 Position;
    bool Down = true;
    PointerButton Button = PointerButton::Left;
};
/// The mouse has left the window, or the finger the screen.
struct PointerLeft {};
/// In notches; positive is away from the player or to the right.
struct WheelTurned {
    Vector2 Notches;
};
struct KeyChanged {
    Quorin::Key Key = Key::None;
    bool Down = true;
    bool Repeat = false;
    bool Control = false;
};
struct TextTyped {
    std::string Text;
};
/// What an input method shows before the player has chosen; each replaces the one before.
struct TextComposed {
    std::string Text;
};

using InputEvent =
    std::variant<PointerMoved, PointerButtonChanged, PointerLeft, WheelTurned, KeyChanged, TextTyped, TextComposed>;

} // namespace Quorin

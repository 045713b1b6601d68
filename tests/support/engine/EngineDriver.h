#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/scene/Behaviour.h"

/// Plays the player's part against the current `Application`, through real input events and on a stepped clock.
namespace Quorin::Driver {

inline constexpr float FrameSeconds = 0.02f;

/// A point of the screen, or the middle of a node or of a behaviour's node.
struct Spot {
    Spot(float x, float y) : Point{x, y} {}
    Spot(Vector2 point) : Point(point) {}
    Spot(const Node& node);
    Spot(const Behaviour& behaviour) : Spot(behaviour.GetNode()) {}

    Vector2 Point;
};

void Step(int frames = 1);
void Wait(float seconds);
/// False if it has not come true after that long.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

// Each of these takes at least a frame.
void Hover(Spot spot);
void Press(Spot spot, PointerButton button = PointerButton::Left);
void Release(Spot spot, PointerButton button = PointerButton::Left);
void Click(Spot spot, PointerButton button = PointerButton::Left);
void Drag(Spot from, Spot to, int frames = 5);
void TurnWheel(Spot spot, float notches);
void HitKey(Key key, bool control = false);
void Type(std::string text);

/// Where the pointer's events go, in place of straight into the game: to a window's display, say, that hands them back
/// as its own. It must not return before the window has them. Empty for the game's input again.
void RoutePointer(std::function<void(const InputEvent&)> route);

/// The node of the visible text that reads so. Throws when there is none.
Node& Showing(std::string_view text);

} // namespace Quorin::Driver

/*
 * Turns a player's gestures into input events and runs the application on a fixed clock. Each
 * gesture ends in `Send`, which hands over one event and then steps one frame, so a frame runs
 * between any two events. Pointer events take the shared `pointerRoute` while one is set; keys and
 * typed text go straight to the input queue.
 */
#include "support/engine/EngineDriver.h"

#include <ranges>
#include <stdexcept>

#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

namespace Quorin::Driver {
namespace {

std::function<void(const InputEvent&)> pointerRoute;

bool IsPointers(const InputEvent& event) {
    return std::holds_alternative<PointerMoved>(event) || std::holds_alternative<PointerButtonChanged>(event) ||
           std::holds_alternative<WheelTurned>(event);
}

void Send(const InputEvent& event) {
    if (pointerRoute && IsPointers(event))
        pointerRoute(event);
    else
        Input::Instance().Push(event);
    Step();
}

} // namespace

Spot::Spot(const Node& node) : Point(node.ScreenRect().Center()) {}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) Application::Instance().RunFrame(FrameSeconds);
}

void Wait(float seconds) {
    // Rounds up to whole frames. The 0.001 keeps a quotient that float error has pushed just above
    // a whole number from costing one frame more: 0.4 seconds are 20 frames, 0.05 seconds are 3.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 0.001f)));
}

bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is looked at before the time, so it gets a last look after the final step, and
    // with zero seconds one look without any frame.
    for (; !condition(); seconds -= FrameSeconds) {
        if (seconds <= 0) return false;
        Step();
    }
    return true;
}

void Hover(Spot spot) {
    Send(PointerMoved{spot.Point});
}

void Press(Spot spot, PointerButton button) {
    Send(PointerButtonChanged{spot.Point, true, button});
}

void Release(Spot spot, PointerButton button) {
    Send(PointerButtonChanged{spot.Point, false, button});
}

void Click(Spot spot, PointerButton button) {
    Press(spot, button);
    Release(spot, button);
}

void Drag(Spot from, Spot to, int frames) {
    Press(from);
    // Counts from 1 because the press already stands at `from`. With 5 frames the moves go to 20,
    // 40, 60, 80 and 100 percent, so the pointer is at `to` before the release.
    for (int i = 1; i <= frames; ++i)
        Hover(Lerp(from.Point, to.Point, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void TurnWheel(Spot spot, float notches) {
    // A wheel event carries no position, so the pointer has to be brought there first.
    Hover(spot);
    Send(WheelTurned{{0, notches}});
}

void HitKey(Key key, bool control) {
    Send(KeyChanged{.Key = key, .Down = true, .Control = control});
    Send(KeyChanged{.Key = key, .Down = false, .Control = control});
}

void Type(std::string text) {
    Send(TextTyped{std::move(text)});
}

void RoutePointer(std::function<void(const InputEvent&)> route) {
    pointerRoute = std::move(route);
}

Node& Showing(std::string_view text) {
    const std::vector<Text*> labels = Scene::Instance().Root().GetAllInChildren<Text>();
    // Goes from the back, so of several labels with the same text the last in the list is taken.
    for (const Text* label : labels | std::views::reverse)
        if (label->GetText() == text) return label->GetNode();
    throw std::runtime_error("no text reads \"" + std::string(text) + "\"");
}

} // namespace Quorin::Driver

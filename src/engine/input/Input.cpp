/*
 * Queues input events as they arrive and works through them once a frame, when the scene raises
 * `TakingInput`. Each event updates the state that game code polls, and is then passed on: pointer
 * events to colliders in the world and to the router for canvases, typing to the focused
 * behaviour. Held colliders and the focus are weak references, so a node may be destroyed between
 * frames or by a handler.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Collider.h"
#include "engine/input/Deliver.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin {

Input::Input(Scene& scene) : scene(scene), router(scene) {
    subscriptions.Listen(scene.TakingInput, this, &Input::TakeFrame);
}

void Input::Push(const InputEvent& event) {
    // A gaming mouse reports a dozen moves a frame, and only the last matters.
    const bool supersedes = std::holds_alternative<PointerMoved>(event) && !pending.empty() &&
                            std::holds_alternative<PointerMoved>(pending.back());
    // Only neighbouring moves merge. In move, press, move, both moves stay, because the press lies
    // between them.
    if (supersedes) pending.pop_back();
    pending.push_back(event);
}

Vector2 Input::PointerWorldPosition() const {
    return scene.GetCamera().ScreenToWorld(position);
}

bool Input::IsPointerOverUi() const {
    return scene.GraphicAt(position) != nullptr;
}

std::vector<Collider*> Input::CollidersAt(Vector2 screenPoint) const {
    std::vector<Collider*> hit;
    // Walking backwards puts the newest collider first, and the stable sort keeps that order among
    // equal sorting orders, so of two level colliders the later one is foremost.
    for (const Weak<Collider>& collider : colliders | std::views::reverse)
        if (collider && collider->IsActiveAndEnabled() && collider->Contains(screenPoint)) hit.push_back(collider);
    std::ranges::stable_sort(hit, std::greater(),
                             [](const Collider* collider) { return collider->GetNode().EffectiveSortingOrder(); });
    return hit;
}

void Input::Focus(Behaviour* behaviour) {
    if (behaviour == focused) return;
    // The old handler is looked up before the change and told after it, so it already sees the new
    // focus if it asks in `OnFocusLost`.
    IKeyboardHandler* previous = Keyboard();
    focused = behaviour;
    if (previous) Guarded([&] { previous->OnFocusLost(); });
}

// Only adds flags within a frame: a press and release in the same frame leave `Pressed` and
// `Released` both true and `Held` false, so a quick tap is not missed.
void Input::Set(Switch& state, bool down) {
    state.Held = down;
    (down ? state.Pressed : state.Released) = true;
    anythingPressed |= down;
}

void Input::TakeFrame() {
    // Keeps `Held` and clears the two flags that last one frame.
    for (Switch& state : buttons) state = {state.Held};
    for (Switch& state : keys) state = {state.Held};
    anythingPressed = false;
    wheel = {};

    if (pending.empty() && pointerPresent) router.MoveTo(position);
    // The queue is emptied before any handler runs, so an event pushed by a handler waits for the
    // next frame instead of changing the list being walked.
    for (const InputEvent& event : std::exchange(pending, {}))
        Guarded([&] { std::visit([this](const auto& given) { Take(given); }, event); });

    Deliver(heldCollider, &IColliderHandler::OnColliderHold);
    if (pointerPresent) Deliver(ColliderUnderPointer(), &IColliderHandler::OnColliderHover);
}

void Input::Take(const PointerMoved& event) {
    position = event.Position;
    pointerPresent = true;
    router.MoveTo(position);
}

void Input::Take(const PointerButtonChanged& event) {
    // A repeated press, or a release whose press was never seen, changes nothing.
    if (event.Down == IsHeld(event.Button)) return;
    Take(PointerMoved{event.Position});
    Set(buttons[static_cast<std::size_t>(event.Button)], event.Down);

    // Colliders first: a button that closes its view must not let the same press through to the world behind it.
    if (event.Button == PointerButton::Left && event.Down) {
        heldCollider = ColliderUnderPointer();
        Deliver(heldCollider, &IColliderHandler::OnColliderPress);
    } else if (event.Button == PointerButton::Left) {
        // A quick flick may end in the very frame in which it moved.
        Deliver(heldCollider, &IColliderHandler::OnColliderHold);
        // Cleared as it is told, so the hold at the end of the frame no longer reaches it.
        Deliver(std::exchange(heldCollider, {}), &IColliderHandler::OnColliderRelease);
    }

    // This comes before the router, so a handler of this same press can take the focus and keep
    // it.
    if (event.Down && focused && !focused->GetNode().ScreenRect().Contains(position)) Focus(nullptr);
    event.Down ? router.Press(event.Button) : router.Release(event.Button);
}

void Input::Take(const PointerLeft&) {
    pointerPresent = false;
    router.Leave();
}

void Input::Take(const WheelTurned& event) {
    wheel += event.Notches;
    router.Wheel(event.Notches);
}

void Input::Take(const KeyChanged& event) {
    // What is typed into a field is no shortcut.
    if (IKeyboardHandler* keyboard = Keyboard(); keyboard && event.Down) return keyboard->OnKey(event);
    // Releases get here even while a field has the keyboard, so a key held since before the focus
    // does not stick. The release of a key that was pressed into the field is ignored, as it was
    // never held here.
    if (!event.Repeat && (event.Down || IsHeld(event.Key)))
        Set(keys.at(static_cast<std::size_t>(event.Key)), event.Down);
}

void Input::Take(const TextTyped& event) {
    if (IKeyboardHandler* keyboard = Keyboard()) keyboard->OnTextTyped(event.Text);
}

void Input::Take(const TextComposed& event) {
    if (IKeyboardHandler* keyboard = Keyboard()) keyboard->OnTextComposed(event.Text);
}

Node* Input::ColliderUnderPointer() const {
    const std::vector<Collider*> hit = CollidersAt(position);
    return hit.empty() ? nullptr : &hit.front()->GetNode();
}

IKeyboardHandler* Input::Keyboard() const {
    return dynamic_cast<IKeyboardHandler*>(focused.Get());
}

} // namespace Quorin

#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace Quorin {

class Image;

/// Tells a short click from a hold. Subscribe through `OpManagerExt`.
class LongClickBtn final : public Behaviour, public IPressHandler {
public:
    Image* Img = nullptr;
    /// Seconds.
    float TimeTrige = 0.5f;
    Event<> LongClick;
    Event<> ShortClick;
    /// The press that gave a long click has ended: what the hold showed may go.
    Event<> LongClickReleased;

    /// Only greys `Img`: a grey button still reports, so that its owner can say why it refuses.
    void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent&) override { down = true; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override { Reset(); }
    void Reset();

    float countTime = 0;
    bool down = false;
    bool held = false;
};

/// Relays clicks, through the gate, and the pointer's coming and going.
class MonoEvent final : public Behaviour, public IHoverHandler {
public:
    Button* Btn = nullptr;
    std::function<void()> OnPointerClick_Action;
    std::function<void(const PointerEvent&)> OnPointerEnter_Action, OnPointerExit_Action;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

class UIMouseClick final : public Behaviour, public IPressHandler {
public:
    Event<> leftClick, middleClick, rightClick;

    void OnPointerClick(const PointerEvent& event) override;
};

class ButtonWithPointerEvent final : public Button {
public:
    std::function<void()> Action_PointerEnter, Action_PointerExit;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

} // namespace Quorin

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Element.h"

namespace Quorin {

/// A turning wheel where something is still on its way. It shows only after a moment, so that what arrives at once
/// does not make the screen blink; whoever waits shows it with the request and hides it on arrival.
class LoadingSign final : public Behaviour {
public:
    static constexpr float Delay = 0.25f;

    Node* Wheel = nullptr;

private:
    void OnEnable() override { Show(0); }
    void OnUpdate(float deltaTime) override { Show(time + deltaTime); }
    void Show(float seconds);

    float time = 0;
};

namespace Ui {
/// A `LoadingSign`, hidden, that lets the pointer through.
Element Loading(float size = 44);
} // namespace Ui

} // namespace Quorin

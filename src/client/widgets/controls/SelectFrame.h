#pragma once

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"

namespace Quorin {

/// A box to tick, which reports its ID and leaves the ticking to its owner.
class SelectFrame final : public Behaviour {
public:
    Button* Btn = nullptr;
    Node* SelectObj = nullptr;
    /// Beside the box; empty until the owner writes it.
    Text* Label = nullptr;
    std::string id;
    std::function<void(std::string id)> Action_OnClick;

    bool IsSelected() const;
    void SetSelect(bool select);

private:
    void OnCreate() override;
};

Node& SelectFrameLayout(SelectFrame& view);

/// Shows a background while the pointer is over its node.
class NewGamePopupBtn final : public Behaviour, public IHoverHandler {
public:
    Image* bg = nullptr;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

} // namespace Quorin

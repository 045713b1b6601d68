#pragma once

#include "engine/ui/Button.h"

namespace Quorin {

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    /// `mark` is active while it is on.
    explicit Toggle(Node& mark);

    Event<bool> Changed;

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);

protected:
    void OnClick() override;

private:
    Weak<Node> mark;
    bool on = false;
};

} // namespace Quorin

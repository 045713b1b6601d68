#pragma once

#include "client/shell/views/NetworkedView.h"

namespace Quorin {

/// An entry of the start screen's menu.
class LoginButton final : public Behaviour {
public:
    Quorin::Button* Button = nullptr;
    Quorin::Text* Text = nullptr;
    Action OnClicked;

private:
    void OnCreate() override;
};

} // namespace Quorin

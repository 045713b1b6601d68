#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Logs in as the store channel's user. It covers the start screen's menu while nobody is logged in.
class UIMiLogin final : public UIContent {
public:
    Button* LoginBtn = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void StartLogin();
    Routine AwaitStore();

    bool waiting = false;
    /// The login starts by itself in the first frame that shows the view, once it is wholly open.
    bool resume = false;
};

Node& UIMiLoginLayout(UIMiLogin& view);

} // namespace Quorin

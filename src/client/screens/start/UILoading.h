#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Loads a group of sprites, one a frame, and then plays the film. Start-up is quick enough without it.
class UILoading final : public UIContent {
public:
    static constexpr char GroupLabel[] = "TestAsset";

    Text* ProgessText = nullptr;
    bool StartLoading = false;

    void EnterStartUI() {}
    void EnterLoadingUI() {}

private:
    void OnStart() override;
    Routine Load();
};

Node& UILoadingLayout(UILoading& view);

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIPlayerLogin final : public UIContent {
public:
    void EnterStartingUI(bool playMusic);
};

Node& UIPlayerLoginLayout(UIPlayerLogin& view);

} // namespace Quorin

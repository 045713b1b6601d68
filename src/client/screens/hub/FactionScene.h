#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class FactionScene final : public UIContent {
public:
    void EnterScene() {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class FixedModeScene final : public UIContent {
public:
    void CompleteBattle() {}
};

} // namespace Quorin

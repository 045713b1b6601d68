#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIPrepareForBattle final : public UIContent {
public:
    void EnterUIPrepareForBattle() {}
};

} // namespace Quorin

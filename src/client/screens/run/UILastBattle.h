#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UILastBattle final : public UIContent {
public:
    void EnterUILastBttle() {}
};

} // namespace Quorin

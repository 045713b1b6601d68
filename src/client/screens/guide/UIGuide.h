#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIGuide final : public UIContent {
public:
    void EnterGuide() {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIGuide final : public UIContent {
public:
    static void Begin() {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UISetting final : public UIContent {
public:
    void EnterSetting() {}
};

} // namespace Quorin

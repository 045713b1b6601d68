#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class InnScene final : public UIContent {
public:
    void EnterScene() {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class OfficerScene final : public UIContent {
public:
    Action Action_Exit;

    void EnterScene() {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class AvPlayer final : public UIContent {
public:
    Action ActionPlayerDone;
};

Node& AvPlayerLayout(AvPlayer& view);

} // namespace Quorin

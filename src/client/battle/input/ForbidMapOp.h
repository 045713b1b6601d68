#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Swallows the gestures on the map while it is open. It lies beneath all other views, which stay usable.
class ForbidMapOp final : public UIContent {};

Node& ForbidMapOpLayout(ForbidMapOp& view);

} // namespace Quorin

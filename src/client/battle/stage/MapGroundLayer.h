#pragma once

#include "client/shell/input/ClickEventHandler.h"

namespace Quorin {

/// The unseen plane, as large as the view, that takes the gestures on the map.
class MapGroundLayer final : public ClickEventHandler {};

} // namespace Quorin

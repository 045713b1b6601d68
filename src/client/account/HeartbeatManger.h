#pragma once

#include "framework/components/Component.h"

namespace Quorin {

class HeartbeatManger final : public Component {};

} // namespace Quorin

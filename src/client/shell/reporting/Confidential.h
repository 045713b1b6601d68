#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Keeps its node, and all below it, out of the screenshots of bug reports.
class Confidential final : public Behaviour {};

} // namespace Quorin

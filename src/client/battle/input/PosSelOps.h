#pragma once

#include "client/battle/input/StageOpsLayer.h"

namespace Quorin {

class PosSelOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;
};

} // namespace Quorin

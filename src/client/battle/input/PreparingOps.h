#pragma once

#include "client/battle/input/StageOpsLayer.h"

namespace Quorin {

class PreparingOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    void Recover() {}
};

} // namespace Quorin

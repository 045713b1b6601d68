#pragma once

#include "client/battle/input/StageOpsLayer.h"

namespace Quorin {

class UseMapItemOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    void Enter() {}
    void Exit() {}
};

} // namespace Quorin

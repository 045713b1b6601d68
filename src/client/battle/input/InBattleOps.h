#pragma once

#include "client/battle/input/StageOpsLayer.h"

namespace Quorin {

class InBattleOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    void Reset() {}
    void ResetSetPrePath() {}
    void ClearPath(int /*n*/, bool /*keepRange*/) {}
    void RecoverHeroPos(bool /*resetMove*/) {}
};

} // namespace Quorin

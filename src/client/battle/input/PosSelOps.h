#pragma once

#include "client/battle/input/StageOpsLayer.h"

namespace Quorin {

/// Picks one cell out of those shown. Any tap ends the offer.
class PosSelOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    Tiles Range;
    std::function<void(int x, int y)> onSelPos;

    void OnClicked(float x, float y) override;
    static bool CheckRange(int x, int y, const Tiles& tiles);
    void RemoveShowRange();
};

} // namespace Quorin

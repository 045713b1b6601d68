#pragma once

namespace Quorin {

class BattleStage;

/// Gives meaning to the gestures on the map while it is the stage's current layer. Points are in world units.
class StageOpsLayer {
public:
    explicit StageOpsLayer(BattleStage& stage) : Stage(stage) {}
    virtual ~StageOpsLayer() = default;

    BattleStage& Stage;

    virtual void OnClicked(float /*x*/, float /*y*/) {}
    virtual void OnRightClicked(float /*x*/, float /*y*/) {}
    virtual void OnStartDragging(float /*x*/, float /*y*/) {}
    virtual void OnDragging(float /*fx*/, float /*fy*/, float /*tx*/, float /*ty*/) {}
    virtual void OnEndDragging(float /*fx*/, float /*fy*/, float /*tx*/, float /*ty*/) {}

    void ClearAttackRange() {}
};

class SkillPreviewOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;
};

} // namespace Quorin

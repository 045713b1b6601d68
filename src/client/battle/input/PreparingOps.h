#pragma once

#include "client/battle/input/StageOpsLayer.h"
#include "engine/scene/Lifetime.h"

namespace Quorin {

class MapAvatar;

/// The layer of the deployment: a hero changes its start cell by a drag, or by a tap on it and another on the cell.
class PreparingOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    /// What was tapped last.
    MapTile* CurrentTile = nullptr;
    BattleMapObj* CurrentMapObj = nullptr;
    std::function<void(BattleMapObj*)> OnMapObjSelected;

    MapAvatar* CurrentSelAvatar() const { return currentSelAvatar; }
    void SetCurrentSelAvatar(MapAvatar* avatar);
    /// Ends a pending swap, and shows every figure again.
    void Recover();
    /// Also wipes the marks of what was tapped.
    void Leave();

    void OnClicked(float x, float y) override;
    void OnStartDragging(float x, float y) override;
    void OnDragging(float fx, float fy, float tx, float ty) override;
    void OnEndDragging(float fx, float fy, float tx, float ty) override;

private:
    void SelectTile(MapTile* tile);
    void Inspect(BattleMapObj* obj);
    MapAvatar* OwnHeroAt(Cell cell) const;

    Weak<MapAvatar> currentSelAvatar;
    Vector2 dragPointerOffset;
};

} // namespace Quorin

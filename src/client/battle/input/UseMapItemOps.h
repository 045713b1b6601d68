#pragma once

#include "client/battle/input/StageOpsLayer.h"
#include "engine/scene/Lifetime.h"

namespace Quorin {

class MapObj;

/// The layer in which one map item is dragged to another cell, or at a unit, and the drop confirmed.
class UseMapItemOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;

    std::function<void(BattleMapObj*)> OnMapObjClicked;

    void Enter();
    void Exit();
    void TerrainCancel();
    void SelectItem(int x, int y) const;
    /// One cell that drags ignore.
    void SetBanTitle(int x, int y) { banned = {x, y}; }

    void OnRightClicked(float, float) override { TerrainCancel(); }
    void OnClickConfirmBtnFuc() override;
    void OnClickCancelBtnFuc() override;
    void OnStartDragging(float x, float y) override;
    void OnDragging(float fx, float fy, float tx, float ty) override;
    void OnEndDragging(float fx, float fy, float tx, float ty) override;

private:
    bool TakesButtons() const;
    void Unselect() const;

    /// The first item that is picked stays picked until the mode is left.
    Weak<MapObj> currentSelItem;
    Cell banned = NoCell;
    Cell startPos;
    MapTile* curTile = nullptr;
    Cell drop;
    /// The mode lasts until the throw is played, and a second confirmation would name an item that is gone.
    bool dropSent = false;
};

} // namespace Quorin

#pragma once

#include <functional>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"
#include "battle/messages/CommandCheck.h"
#include "engine/render/Geometry.h"

namespace Quorin {

class BattlePVERoomClient;
class BattleStage;
class MapTile;
class Npc;
class PoniterIndicator;

/// Gives meaning to the gestures on the map while it is the stage's current layer, and marks ranges on the tiles.
/// Points are in world units. See docs/battle-input.md.
class StageOpsLayer {
public:
    using Tiles = std::vector<MapTile*>;
    using TileFilter = std::function<bool(MapTile&)>;
    using TileAction = std::function<void(MapTile&)>;

    explicit StageOpsLayer(BattleStage& stage) : Stage(stage) {}
    virtual ~StageOpsLayer() = default;

    BattleStage& Stage;
    bool BanClick = false;
    bool BanDrag = false;

    virtual void OnClicked(float /*x*/, float /*y*/) {}
    virtual void OnRightClicked(float /*x*/, float /*y*/) {}
    virtual void OnClickConfirmBtnFuc() {}
    virtual void OnClickCancelBtnFuc() {}
    virtual void OnStartDragging(float /*x*/, float /*y*/) {}
    virtual void OnDragging(float /*fx*/, float /*fy*/, float /*tx*/, float /*ty*/) {}
    virtual void OnEndDragging(float /*fx*/, float /*fy*/, float /*tx*/, float /*ty*/) {}
    virtual void OnStartScaling() {}
    virtual void OnScaling(float /*scale*/, float /*cx*/, float /*cy*/) {}

    /// Both go to the stage's current layer, which need not be this one.
    void ConfirmClick() const;
    void CancelClick() const;
    void OpenOperationView() const;

    Vector2 WorldPos2MapPos(float x, float y) const;
    Vector2 MapPos2WorldPos(float x, float y) const;
    /// Truncated towards zero, so the first column and row reach one cell beyond the map.
    Cell CellAt(float x, float y) const;

    // Ranges

    /// `onTileSelected` may be told of a tile several times.
    void ShowSelRange(int cx, int cy, const Distances& ranges, const TileFilter& filter = nullptr,
                      const TileAction& onTileSelected = nullptr);
    /// From where its avatar stands. Null only clears.
    void ShowAttackRange(Warrior* attacker, bool withTargetTip);
    void ShowMoveRange(const Npc& npc);
    void ShowMoveRangeByTileList(const Tiles& tiles);
    void ShowNpcAttackAndMoveRange(Npc& npc);

    void ClearNpc();
    void ClearAttackRange();
    void ClearSelRange();
    void ClearSkillRange();

protected:
    BattlePVE& BT() const;
    BattleMap& Map() const;
    BattlePVERoomClient& Room() const;
    /// What the battle room will carry out of the player's commands.
    CommandCheck Check() const;
    PoniterIndicator& PointerIndicator() const;
    MapTile* TileAt(Cell cell) const;
    static Cell CellOf(const MapTile& tile);

    void ForeachTileAtDistances(Cell center, const Distances& ranges, const TileFilter& filter,
                                const TileAction& act) const;
    void ShowMoveRangeFrom(Cell from, const Warrior& walker);
    static bool EndsAt(const Path& path, Cell cell);

    /// The tiles of the last attack or skill range shown.
    Tiles attackRange;
};

class SkillPreviewOps final : public StageOpsLayer {
public:
    using StageOpsLayer::StageOpsLayer;
};

} // namespace Quorin

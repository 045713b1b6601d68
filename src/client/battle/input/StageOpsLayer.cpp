/*
 * Converts points to cells and paints ranges for the input layers derived from it. The marks live
 * on the stage's tiles, not in the layer, so layers share them and the Clear methods sweep the
 * whole stage. An attack range reuses the selection mark and adds the attackable one, while the
 * move range is a mark of its own. ShowSelRange and ShowAttackRange clear before they paint;
 * ShowMoveRange does not, so an older move range has to be wiped with ClearNpc first.
 */
#include "client/battle/input/StageOpsLayer.h"

#include <algorithm>

#include "battle/messages/BattlePVERoomClient.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Boss.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "framework/Saturate.h"

namespace Quorin {

BattlePVE& StageOpsLayer::BT() const {
    return *Stage.Battle();
}

BattleMap& StageOpsLayer::Map() const {
    return *Stage.Map();
}

BattlePVERoomClient& StageOpsLayer::Room() const {
    return *Stage.Room();
}

CommandCheck StageOpsLayer::Check() const {
    return {BT(), Room().PlayerMe};
}

PoniterIndicator& StageOpsLayer::PointerIndicator() const {
    return *Stage.PointerIndicator;
}

MapTile* StageOpsLayer::TileAt(Cell cell) const {
    return Stage.GetMapTileAt(cell.X, cell.Y);
}

Cell StageOpsLayer::CellOf(const MapTile& tile) {
    return {tile.X(), tile.Y()};
}

void StageOpsLayer::ConfirmClick() const {
    Stage.CurrentOpLayer()->OnClickConfirmBtnFuc();
}

void StageOpsLayer::CancelClick() const {
    Stage.CurrentOpLayer()->OnClickCancelBtnFuc();
}

// Does nothing unless the in-battle layer is current. There the bottom UI is shown, except while a
// skill or attack target is being chosen.
void StageOpsLayer::OpenOperationView() const {
    InBattleOps& ops = *Stage.InBattleOps;
    if (Stage.CurrentOpLayer() == &ops)
        ops.ShowBottomUI(!ops.IsIn<OpSelSkillTarget>() && !ops.IsIn<OpSelAttackTarget>());
}

Vector2 StageOpsLayer::WorldPos2MapPos(float x, float y) const {
    return Stage.WorldPos2MapPos(x, y);
}

Vector2 StageOpsLayer::MapPos2WorldPos(float x, float y) const {
    return Stage.MapPos2WorldPos(x, y);
}

Cell StageOpsLayer::CellAt(float x, float y) const {
    const Vector2 point = WorldPos2MapPos(x, y);
    // The point (2.9, -0.4) becomes cell (2, 0), so a caller that must refuse points below zero
    // has to test the point itself, as UseMapItemOps does.
    return {SaturateToInt(point.x), SaturateToInt(point.y)};
}

void StageOpsLayer::ForeachTileAtDistances(Cell center, const Distances& ranges, const TileFilter& filter,
                                           const TileAction& act) const {
    // Each distance scans its own square, clipped to the map, but a tile passes if its distance is
    // anywhere in the list. With {1, 2} the cell beside the centre lies in both squares and is
    // acted on twice; with {1, 3} a tile at distance 2 is scanned but left out.
    for (const int r : ranges) {
        for (int x = std::max(0, center.X - r); x < std::min(center.X + r + 1, Map().Width); ++x) {
            for (int y = std::max(0, center.Y - r); y < std::min(center.Y + r + 1, Map().Height); ++y) {
                MapTile& tile = *TileAt({x, y});
                if ((!filter || filter(tile)) && std::ranges::count(ranges, Distance(center, {x, y})) > 0) act(tile);
            }
        }
    }
}

void StageOpsLayer::ShowSelRange(int cx, int cy, const Distances& ranges, const TileFilter& filter,
                                 const TileAction& onTileSelected) {
    // Neither call touches attackRange, so ShowAttackRange can empty that list beforehand and
    // refill it through onTileSelected.
    ClearSelRange();
    ClearSkillRange();
    ForeachTileAtDistances({cx, cy}, ranges, filter, [&](MapTile& tile) {
        tile.SetSelRange(true);
        if (onTileSelected) onTileSelected(tile);
    });
}

void StageOpsLayer::ShowAttackRange(Warrior* attacker, bool withTargetTip) {
    ClearAttackRange();
    const MapAvatar* avatar = attacker ? Stage.GetAvatarByWarrior(attacker) : nullptr;
    if (!avatar) return;
    // The avatar was looked up before this step, so a boss part is found by its own figure, while
    // range, team and CanAttack come from its master.
    if (const auto* part = As<BossPart>(attacker)) attacker = part->Master;

    const auto mark = [&](MapTile& tile) {
        attackRange.push_back(&tile);
        const Warrior* target = Map().GetAt(tile.X(), tile.Y());
        if (withTargetTip && target && target->Team != attacker->Team && attacker->CanAttack())
            tile.SetAttackable(true);
    };
    const auto* boss = As<BossNpc>(attacker);
    if (!boss) return ShowSelRange(avatar->X(), avatar->Y(), attacker->AttackRange, nullptr, mark);
    for (const int r : boss->AttackRange) {
        boss->ForAroundArea(r, false, [&](int x, int y) {
            MapTile& tile = *TileAt({x, y});
            tile.SetSelRange(true);
            mark(tile);
        });
    }
}

bool StageOpsLayer::EndsAt(const Path& path, Cell cell) {
    // A path is a flat list of coordinates: one that ends in 4, 7 ends at cell (4, 7). A path that
    // is not empty must hold at least one such pair.
    return !path.empty() && Cell{path[path.size() - 2], path.back()} == cell;
}

void StageOpsLayer::ShowMoveRange(const Npc& npc) {
    if (const MapAvatar* avatar = Stage.GetAvatarByWarrior(&npc)) ShowMoveRangeFrom({avatar->X(), avatar->Y()}, npc);
}

void StageOpsLayer::ShowMoveRangeFrom(Cell from, const Warrior& walker) {
    // A walker that cannot move gets no marks, not even on its own cell.
    if (walker.MoveRange == 0) return;
    Tiles reachable;
    Stage.ForeachMapTile([&](int x, int y, MapTile& tile) {
        const Path path = Map().FindPath(from.X, from.Y, x, y, walker.MoveRange, walker.StandableTiles, walker.Team);
        if (EndsAt(path, {x, y})) reachable.push_back(&tile);
    });
    // The start is added by hand, so the shape has no hole under the walker whatever FindPath
    // gives for its own cell. A double entry does no harm, as only presence in the list is tested.
    reachable.push_back(TileAt(from));
    ShowMoveRangeByTileList(reachable);
}

void StageOpsLayer::ShowMoveRangeByTileList(const Tiles& tiles) {
    constexpr std::array<Cell, 4> sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    constexpr std::array<Cell, 4> corners{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    for (MapTile* tile : tiles) {
        const auto listed = [&](int dx, int dy) {
            return std::ranges::count(tiles, TileAt({tile->X() + dx, tile->Y() + dy})) > 0;
        };
        MoveRangeShape shape;
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const auto [dx, dy] = corners[i];
            shape.Direct[i] = listed(sides[i].X, sides[i].Y);
            // Marks an inner corner: both neighbours are listed but the diagonal between them is
            // not. With (2, 2), (2, 1) and (3, 2) listed and (3, 1) missing, tile (2, 2) gets
            // Corner[0], along with Direct[0] and Direct[1].
            shape.Corner[i] = !listed(dx, dy) && listed(0, dy) && listed(dx, 0);
        }
        tile->SetNpcMoveRangeType(shape);
    }
}

void StageOpsLayer::ShowNpcAttackAndMoveRange(Npc& npc) {
    ClearNpc();
    if (npc.IsDead()) return;
    // The attack range goes first because painting it clears selection marks; the move range is
    // then added without clearing.
    ShowAttackRange(&npc, false);
    ShowMoveRange(npc);
}

// Attackable marks and the attackRange list are left alone; ClearAttackRange handles those.
void StageOpsLayer::ClearNpc() {
    for (MapTile* tile : Stage.Tiles) {
        tile->SetSelRange(false);
        tile->SetNpcMoveRangeType(std::nullopt);
    }
}

void StageOpsLayer::ClearAttackRange() {
    for (MapTile* tile : Stage.Tiles) {
        tile->SetAttackable(false);
        tile->SetSelRange(false);
    }
    attackRange.clear();
}

void StageOpsLayer::ClearSelRange() {
    for (MapTile* tile : Stage.Tiles) {
        tile->SetSelRange(false);
        tile->SetShowSkillDirect(false);
    }
}

void StageOpsLayer::ClearSkillRange() {
    for (MapTile* tile : Stage.Tiles) {
        tile->SetSkillOnTeammate(false);
        tile->SetSkillOnEnemy(false);
    }
}

} // namespace Quorin

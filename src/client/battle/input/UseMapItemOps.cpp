/*
 * Runs the mode in which a map item is dragged to a cell and the drop confirmed. Enter flags the
 * tiles that hold items; a drag then picks an item, hides its figure and lets the pointer
 * indicator stand in for it. The end of the drag stores the cell in drop and asks for
 * confirmation, and the confirm button checks that cell again before the room is told. Refusals
 * and cancels go through TerrainCancel, while Exit undoes the marks, the pointer and the hidden
 * figure.
 */
#include "client/battle/input/UseMapItemOps.h"

#include <fmt/format.h>

#include "battle/map/BattleMap.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapObj.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "client/shell/views/UIExt.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {
namespace {

void LogOp(std::string_view event, Cell cell) {
    PlayerOpLog::AddLog(fmt::format("usemap  {}  {} + {}", event, cell.X, cell.Y));
}

void AskConfirm(bool enter, const std::string& tips, bool showConfirm) {
    if (UIBattleStage* hud = UIBattleStage::Find()) hud->EnterAskConfirm(enter, tips, showConfirm, true);
}

} // namespace

void UseMapItemOps::Enter() {
    curTile = nullptr;
    dropSent = false;
    for (MapTile* tile : Stage.Tiles)
        if (Map().GetAt<ItemOnMap>(tile->X(), tile->Y())) tile->SetShowSpwanFlag(SpwanMode::Hero);
    AskConfirm(true, "DragToRebuild", false);
}

void UseMapItemOps::Exit() {
    Unselect();
    for (MapTile* tile : Stage.Tiles) tile->SetShowSpwanFlag(SpwanMode::None);
    UIExt::Hide(PointerIndicator());
    // The drag hid the picked figure, so it is shown again if it still exists. Emptying the
    // reference lets the next run of the mode pick another item.
    UIExt::SetActiveIfNotNull(std::exchange(currentSelItem, nullptr), true);
    AskConfirm(false, {}, true);
}

void UseMapItemOps::TerrainCancel() {
    Stage.StartUseItem(false);
}

void UseMapItemOps::SelectItem(int x, int y) const {
    if (OnMapObjClicked) OnMapObjClicked(Map().GetAt<BattleMapObj>(x, y));
}

void UseMapItemOps::OnStartDragging(float x, float y) {
    const Vector2 point = WorldPos2MapPos(x, y);
    const Cell cell = CellAt(x, y);
    // The raw point is tested because CellAt truncates: -0.4 would pass as column 0.
    if (point.x < 0 || point.y < 0 || cell == banned) return;
    MapObj* figure = Stage.MapObjs.At(cell.X, cell.Y);
    if (!figure || !Is<ItemOnMap>(figure->Obj)) return;
    // A later drag must also begin on an item, but it goes on moving the first one picked, and
    // startPos keeps that item's cell.
    if (!currentSelItem) {
        currentSelItem = figure;
        startPos = cell;
    }

    UIExt::Hide(currentSelItem);
    PointerIndicator().GetNode().SetWorldPosition({x, y});
    UIExt::Show(PointerIndicator()).SetItem(As<ItemOnMap>(currentSelItem->Obj));
    LogOp("OnStartDragging", startPos);
}

void UseMapItemOps::OnDragging(float, float, float tx, float ty) {
    const Cell cell = CellAt(tx, ty);
    if (cell == banned) return;
    PointerIndicator().GetNode().SetWorldPosition({tx, ty});
    MapTile* tile = TileAt(cell);
    // The highlight moves only when the pointer reaches another tile. Off the map the last tile
    // stays highlighted, though the pointer goes on moving.
    if (!tile || tile == curTile) return;
    Unselect();
    curTile = tile;
    curTile->SetSelected(true);
    LogOp("OnDragging", cell);
}

void UseMapItemOps::OnEndDragging(float, float, float tx, float ty) {
    drop = CellAt(tx, ty);
    PointerIndicator().GetNode().SetWorldPosition(Stage.GetGridWorldCenterPos(drop.X, drop.Y));
    LogOp("OnDragging", drop);
    if (!currentSelItem) return;
    // A drop outside the map ends the mode at once. Inside it, the item waits on the cell's
    // centre, and a further drag may still replace drop before the confirmation.
    if (!Map().InArea(drop.X, drop.Y)) return TerrainCancel();
    Stage.InBattleOps->ShowBottomUI(false);
    AskConfirm(true, "UseMapitemTips", true);
}

void UseMapItemOps::OnClickConfirmBtnFuc() {
    if (!TakesButtons() || dropSent) return;
    Unselect();
    // Tested again at the button, as no item may have been picked, or the weak reference may have
    // lost it since the drop. Only a Ground tile is accepted.
    if (!currentSelItem || !Map().InArea(drop.X, drop.Y) || !Matches(Map().Tiles(drop.X, drop.Y), TileType::Ground))
        return TerrainCancel();

    const MapAvatar* avatar = Stage.GetAvatarAt(drop.X, drop.Y);
    // Without an avatar on the cell the target is null, and the item is used on the cell alone.
    Warrior* target = avatar ? avatar->Warrior : nullptr;
    const auto* item = As<ItemOnMap>(currentSelItem->Obj);
    if (!Check().UseItem2(item, target, drop)) return TerrainCancel();
    Room().UseItem2(item, target, drop.X, drop.Y);
    dropSent = true;
    PlayerOpLog::AddLog("usemap  OnClickConfirmBtn");
}

void UseMapItemOps::OnClickCancelBtnFuc() {
    if (!TakesButtons()) return;
    TerrainCancel();
    PlayerOpLog::AddLog("usemap  OnClickCancelBtn");
}

bool UseMapItemOps::TakesButtons() const {
    return Stage.CurrentOpLayer() == this && !BanClick;
}

void UseMapItemOps::Unselect() const {
    if (curTile) curTile->SetSelected(false);
}

} // namespace Quorin

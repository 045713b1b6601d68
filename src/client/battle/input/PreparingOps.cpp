/*
 * Turns taps and drags into requests to swap start cells, which go to the room once Check has
 * allowed them. Both gestures keep the picked hero in currentSelAvatar; a drag also hides its
 * figure and moves the pointer indicator in its stead. No figure changes cell here: after a drag's
 * request it stays hidden until Recover or a cleared pick shows it.
 */
#include "client/battle/input/PreparingOps.h"

#include "battle/map/BattleMap.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/units/Hero.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "client/shell/views/UIExt.h"

namespace Quorin {

// Only null restores the figure and hides the pointer. Passing another avatar just replaces the
// pick, so a hidden hero must be cleared first, as OnStartDragging does.
void PreparingOps::SetCurrentSelAvatar(MapAvatar* avatar) {
    if (!avatar && currentSelAvatar) {
        UIExt::Show(currentSelAvatar);
        UIExt::Hide(PointerIndicator());
    }
    currentSelAvatar = avatar;
}

void PreparingOps::Recover() {
    UIExt::Hide(PointerIndicator());
    for (MapAvatar* avatar : Stage.Avatars) UIExt::Show(avatar);
    SetCurrentSelAvatar(nullptr);
}

void PreparingOps::Leave() {
    Recover();
    SelectTile(nullptr);
    ClearNpc();
}

void PreparingOps::OnClicked(float x, float y) {
    const Cell cell = CellAt(x, y);
    SelectTile(TileAt(cell));
    Inspect(Map().GetAt<BattleMapObj>(cell.X, cell.Y));
    if (!currentSelAvatar) return SetCurrentSelAvatar(OwnHeroAt(cell));

    if (const Cell from{currentSelAvatar->X(), currentSelAvatar->Y()}; Check().ExchangeWarroirsPosition(from, cell)) {
        Room().DoExchangeWarroirsPosition(currentSelAvatar->X(), currentSelAvatar->Y(), cell.X, cell.Y);
        SelectTile(nullptr);
    }
    // The second tap ends the pick whether or not the swap was allowed, so after a refusal the
    // player starts again with a hero.
    SetCurrentSelAvatar(nullptr);
}

void PreparingOps::OnStartDragging(float x, float y) {
    SetCurrentSelAvatar(nullptr);
    MapAvatar* avatar = OwnHeroAt(CellAt(x, y));
    if (!avatar) return;
    SetCurrentSelAvatar(avatar);

    const Vector2 place = avatar->GetNode().WorldPosition();
    UIExt::Show(PointerIndicator()).SetIdleAnimation(*avatar);
    PointerIndicator().GetNode().SetWorldPosition(place);
    // A figure at (5, 3) grabbed at (5.2, 3.4) gives (-0.2, -0.4). OnDragging adds this to each
    // pointer position, which keeps the figure from jumping to the pointer.
    dragPointerOffset = place - Vector2{x, y};
    UIExt::Hide(avatar);
}

void PreparingOps::OnDragging(float, float, float tx, float ty) {
    if (currentSelAvatar) PointerIndicator().GetNode().SetWorldPosition(Vector2{tx, ty} + dragPointerOffset);
}

void PreparingOps::OnEndDragging(float fx, float fy, float tx, float ty) {
    const Cell from = CellAt(fx, fy), to = CellAt(tx, ty);
    // The figure stays hidden until the battle has answered.
    if (currentSelAvatar && Check().ExchangeWarroirsPosition(from, to))
        Room().DoExchangeWarroirsPosition(from.X, from.Y, to.X, to.Y);
    else
        Recover();
}

void PreparingOps::SelectTile(MapTile* tile) {
    if (CurrentTile) CurrentTile->SetSelected(false);
    CurrentTile = tile;
    if (CurrentTile) CurrentTile->SetSelected(true);
}

void PreparingOps::Inspect(BattleMapObj* obj) {
    // A repeated tap on the same object neither calls back nor repaints its ranges.
    if (obj == CurrentMapObj) return;
    if (OnMapObjSelected) OnMapObjSelected(obj);
    CurrentMapObj = obj;
    // A unit of the player's team wipes the ranges even if it is an Npc; an object that fits
    // neither branch leaves the marks as they are.
    if (const Warrior* unit = As<Warrior>(obj); unit && unit->Team == Teams::Player)
        ClearNpc();
    else if (Npc* npc = As<Npc>(obj))
        ShowNpcAttackAndMoveRange(*npc);
}

MapAvatar* PreparingOps::OwnHeroAt(Cell cell) const {
    MapAvatar* avatar = Stage.GetAvatarAt(cell.X, cell.Y);
    return avatar && Is<Hero>(avatar->Warrior) && avatar->Warrior->Team == Room().PlayerMe ? avatar : nullptr;
}

} // namespace Quorin

/*
 * Passes gestures and button clicks to the current BattleOpState and keeps the selection that the
 * states work on. The handlers turn positions into cells, the state decides, and SetBattleOpState
 * swaps in the next one. Two things are tracked apart: curTile is the framed tile, while h is the
 * hero last framed and outlasts looks at other tiles until Reset. SetCurrentTile keeps both in
 * step with the frame.
 */
#include "client/battle/input/InBattleOps.h"

#include <fmt/format.h>

#include "battle/map/BattleMap.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/screens/codex/InstructionManager.h"
#include "framework/Assert.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {

InBattleOps::InBattleOps(BattleStage& stage) : StageOpsLayer(stage), battleOpState(std::make_shared<OpNone>()) {
    // The callback outlives this layer.
    BattleStageCard::OnCardExchanged = [stage = Weak<BattleStage>(&stage)](int gf, int nf, int gt, int nt) {
        if (stage) stage->InBattleOps->OnCardExchanged(gf, nf, gt, nt);
    };
}

void InBattleOps::OnClicked(float x, float y) {
    if (BanClick) return;
    BattleOpState()->OnClicked(*this, CellAt(x, y));
    SpreadCardArea(false);
}

void InBattleOps::OnRightClicked(float, float) {
    BattleOpState()->OnRightClicked(*this);
}

void InBattleOps::OnStartDragging(float x, float y) {
    if (BanDrag) return;
    BattleOpState()->OnStartDragging(*this, CellAt(x, y));
    SpreadCardArea(false);
}

void InBattleOps::OnDragging(float, float, float tx, float ty) {
    BattleOpState()->OnDragging(*this, CellAt(tx, ty));
}

void InBattleOps::OnEndDragging(float fx, float fy, float tx, float ty) {
    BattleOpState()->OnEndDragging(*this, CellAt(tx, ty), CellAt(fx, fy));
}

void InBattleOps::OnClickConfirmBtnFuc() {
    ShowBottomUI(true);
    BattleOpState()->OnClickPreConfirmBtn(*this);
}

void InBattleOps::OnClickCancelBtnFuc() {
    ShowBottomUI(true);
    BattleOpState()->OnClickPreCancelBtn(*this);
}

void InBattleOps::ClickMoveBtn() {
    BattleOpState()->OnClickMoveBtn(*this);
    InstructionManager::TryEnterInstruction("ClickMoveHero");
}

void InBattleOps::ClickStopBtn() {
    if (!h) return;
    const Cell cell = HeroAvatarCell();
    PlayerOpLog::AddLog(fmt::format("click idle btn hero at ({},{})", cell.X, cell.Y));
    CompleteMoving();
}

void InBattleOps::ClickAttackBtn() {
    BattleOpState()->OnClickAttackBtn(*this);
    Enter<OpSelAttackTarget>();
}

void InBattleOps::ClickSkillBtn() {
    BattleOpState()->OnClickSkillBtn(*this);
    InstructionManager::TryEnterInstruction("ClickFireSkill");
}

// The leaving hook runs while the old state is still current, the entering hook once the new one
// is. Entering comes last because it may switch again: nothing here then overwrites the state that
// the nested call has set. `previous` keeps the old state alive until both hooks are done.
void InBattleOps::SetBattleOpState(std::shared_ptr<Quorin::BattleOpState> next) {
    const auto previous = battleOpState;
    previous->OpTransFromThisState(*this, *next);
    battleOpState = next;
    next->OpTransToThisState(*this, *previous);
}

void InBattleOps::Reset() {
    if (h && !IsIn<OpNone>()) {
        // Does nothing if a command has already cleared MoveStarted. The avatar may then still
        // stand at the path's end, so it is placed below by the battle's own position.
        RecoverHeroPos(true);
        // A hero who idled stays selected, and may have left the map since.
        if (h->IsOnMap()) Stage.SetAvatarPosition(HeroAvatar(), h->Pos().X, h->Pos().Y);
        ClearSelRange();
        ClearSkillRange();
        ClearNpc();
    }
    Enter<OpNone>();
    // h is still set here, so that RefreshHp can announce the estimates without a walk.
    // SetCurrentTile(nullptr) leaves h alone, hence the explicit null after it.
    ClearPath(0, false);
    ClearAttackRange();
    SetCurrentTile(nullptr);
    h = nullptr;
    OnReseted();
}

MapAvatar& InBattleOps::HeroAvatar() const {
    MapAvatar* avatar = h ? Stage.GetAvatarByWarrior(h) : nullptr;
    FC::Assert(avatar != nullptr, "the selected hero has no avatar");
    return *avatar;
}

// Where the hero is shown: after RecoverHeroPos(false) that is the path's end, not h->Pos().
Cell InBattleOps::HeroAvatarCell() const {
    const MapAvatar& avatar = HeroAvatar();
    return {avatar.X(), avatar.Y()};
}

void InBattleOps::SetCurrentTile(MapTile* tile) {
    if (curTile) curTile->SetSelected(false);
    curTile = tile;
    if (curTile) curTile->SetSelected(true);
    if (Hero* hero = As<Hero>(CurrentOpObj())) h = hero;
}

// The frame moves only if it is still on `from`: a player who is looking at another tile keeps
// that view.
void InBattleOps::FollowSelectedHero(const MapAvatar& moved, Cell from) {
    if (h && moved.Warrior == h && curTile && CellOf(*curTile) == from) SetCurrentTile(TileAt({moved.X(), moved.Y()}));
}

// Does nothing if another avatar already stands on the cell. Losing the selected hero drops the
// whole selection; losing another unit only takes the frame off, and h stays.
void InBattleOps::LeaveCell(const MapAvatar& gone, Cell cell) {
    if (!curTile || CellOf(*curTile) != cell || Stage.GetAvatarAt(cell.X, cell.Y)) return;
    if (gone.Warrior == h) return Reset();
    // A monster's reach, shown while it is selected, goes with it.
    if (As<Npc>(gone.Warrior)) {
        ClearAttackRange();
        ClearNpc();
    }
    SetCurrentTile(nullptr);
}

BattleMapObj* InBattleOps::CurrentOpObj() const {
    if (!curTile) return nullptr;
    if (Warrior* unit = Map().GetAt(curTile->X(), curTile->Y())) return unit;
    return Map().GetAt<BattleMapObj>(curTile->X(), curTile->Y());
}

// Framing the same object again, or going from one empty tile to another, tells listeners nothing.
// A planned walk from (2,3) to (4,3) has already moved the hero in the battle, so framing (4,3)
// turns it up as a new object; PathEnsure therefore passes `prepare` as false, or the state would
// fall back to OpPrepare1.
void InBattleOps::ChangeCurrentOpTile(int x, int y, bool prepare) {
    const BattleMapObj* before = CurrentOpObj();
    SetCurrentTile(TileAt({x, y}));
    BattleMapObj* obj = CurrentOpObj();
    if (obj == before) return;

    ShowMapObjInfo(obj);
    OnSelMapObjChanged(obj);
    if (const Hero* hero = As<Hero>(obj); prepare && hero && !hero->ActionDone) {
        Enter<OpPrepare1>();
        InstructionManager::TryEnterInstruction("ClickHero");
    }
}

void InBattleOps::ShowMapObjInfo(int x, int y) const {
    ShowMapObjInfo(Map().GetAt<BattleMapObj>(x, y));
}

void InBattleOps::ShowHeroOpBtns(Hero* hero) const {
    if (UIBattleStage* hud = UIBattleStage::Find()) hud->HeroControlBtns->ShowHeroButts(hero);
}

void InBattleOps::ShowAttackRange(bool withTargetTip) {
    if (curTile) ShowAttackRange(Map().GetAt(curTile->X(), curTile->Y()), withTargetTip);
}

void InBattleOps::ShowMoveRange(const Warrior& warrior) {
    if (const Npc* npc = As<Npc>(&warrior))
        StageOpsLayer::ShowMoveRange(*npc);
    else
        ShowMoveRangeFrom(originalPos, warrior);
}

void InBattleOps::ShowNpcAttackAndMoveRange(int x, int y) {
    if (Npc* npc = As<Npc>(Map().GetAt(x, y)))
        ShowNpcAttackAndMoveRange(*npc);
    else
        ClearNpc();
}

} // namespace Quorin

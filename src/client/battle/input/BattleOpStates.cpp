/*
 * Decides what clicks, drags and buttons mean at each step of a hero's turn. A state acts on the
 * `InBattleOps` it is given, which holds the selection, the path and the ranges drawn on the map,
 * and it moves on by calling `Enter`. The usual way leads from `OpNone` or `OpPrepare1` through
 * dragging a path to `OpPreAttack`, and from there to choosing a target for an attack or a skill.
 * Hooks for entering and leaving draw and clear the ranges, so a new state must clear what it has
 * drawn. Going back to `OpPrepare1` cancels a walk that is not yet final.
 */
#include "client/battle/input/BattleOpStates.h"

#include <fmt/format.h>

#include "battle/units/Hero.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/views/UIExt.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {
namespace {

Hero* HeroAt(const InBattleOps& ops, Cell cell) {
    return As<Hero>(ops.Stage.Map()->GetAt(cell.X, cell.Y));
}

bool CanMoveFrom(const InBattleOps& ops, Cell cell) {
    Hero* hero = HeroAt(ops, cell);
    return hero && hero->CanMove();
}

// Entering `OpPrepare1` is what marks a cancel. Any other next state, such as choosing a target,
// leaves the hero where the walk has brought him.
void TakeBackWalkIfCancelled(InBattleOps& ops, const BattleOpState& next) {
    if (dynamic_cast<const OpPrepare1*>(&next)) ops.RecoverHeroPos(true);
}

void AttackAt(InBattleOps& ops, Cell cell) {
    // The target's tile must be current before the state changes, because `OpSelAttackTarget`
    // reads it on entry.
    ops.ChangeCurrentOpTile(cell.X, cell.Y, false);
    ops.Enter<OpSelAttackTarget>();
}

} // namespace

void BattleOpState::OnRightClicked(InBattleOps& ops) const {
    // The right button cancels from every state but `OpNone`; the walk itself is taken back by the
    // hook of the state being left.
    if (!ops.IsIn<OpNone>()) ops.Enter<OpPrepare1>();
}

void BattleOpState::LogOp(std::string_view event) const {
    PlayerOpLog::AddLog(fmt::format("{}{}", StateName(), event));
}

void BattleOpState::LogOp(std::string_view event, Cell cell) const {
    LogOp(fmt::format("{}  {} + {}", event, cell.X, cell.Y));
}

void OpNone::OpTransToThisState(InBattleOps& ops, const BattleOpState&) {
    ops.ClearPath(0, false);
    ops.ClearAttackRange();
    ops.ClearSkillRange();
    ops.ClearSelRange();
    ops.ClearNpc();
    ops.OpenOperationView();
    ops.SpreadCardArea(false);
    ops.ShowHeroOpBtns(nullptr);
}

void OpNone::OnClicked(InBattleOps& ops, Cell cell) {
    // This may itself change the state, for example by selecting a hero, which is why the state is
    // tested again below.
    ops.ChangeCurrentOpTile(cell.X, cell.Y, true);
    // That would wipe the attack range of a hero who has just been selected.
    if (ops.IsIn<OpNone>()) ops.ShowNpcAttackAndMoveRange(cell.X, cell.Y);
    ops.CheckActiveSkill();
    LogOp(" onclick", cell);
}

void OpNone::OnStartDragging(InBattleOps& ops, Cell cell) {
    ops.ChangeCurrentOpTile(cell.X, cell.Y, false);
    LogOp("  OnStartDragging", cell);
    if (CanMoveFrom(ops, cell)) ops.StartSelectingPath();
}

void OpPrepare1::OpTransToThisState(InBattleOps& ops, const BattleOpState&) {
    Hero* hero = ops.LastSelHero();
    // This state also follows a cancelled walk, so the marks of that walk are wiped from the hero.
    // There may be no hero, hence the tests.
    if (hero) hero->PreMove = false;
    ops.ClearPath(0, false);
    ops.ClearNpc();
    if (hero) hero->MovingPath.clear();
    ops.ShowAttackRange(true);
    ops.ShowHeroOpBtns(hero);
}

void OpPrepare1::OnClicked(InBattleOps& ops, Cell cell) {
    LogOp("  OnClicked", cell);
    ops.CheckActiveSkill();
    // Tested before the current tile changes, while `CurrentOpObj` is still the attacker and not
    // the object clicked. With an NPC selected the click falls through and only selects.
    if (ops.CheckAttackTarget(cell.X, cell.Y) && Is<Hero>(ops.CurrentOpObj())) return AttackAt(ops, cell);

    ops.ChangeCurrentOpTile(cell.X, cell.Y, true);
    if (Is<Hero>(ops.CurrentOpObj()))
        ops.ShowAttackRange(true);
    else if (Is<Npc>(ops.CurrentOpObj()))
        ops.ShowNpcAttackAndMoveRange(cell.X, cell.Y);
    else
        ops.Reset();
    // The selection may have changed since the first check.
    ops.CheckActiveSkill();
}

void OpPrepare1::OnStartDragging(InBattleOps& ops, Cell cell) {
    ops.ChangeCurrentOpTile(cell.X, cell.Y, true);
    // A hero who cannot move is explained by a tip; a drag that starts on anything else only
    // changes the selection.
    if (CanMoveFrom(ops, cell))
        ops.StartSelectingPath();
    else if (HeroAt(ops, cell))
        UIExt::TipPopup("CantMoveTips");
    LogOp("  OnStartDragging", cell);
}

void OpPrepare1::OnClickAttackBtn(InBattleOps& ops) {
    ops.ShowAttackRange(true);
}

void OpPrepare1::OnClickSkillBtn(InBattleOps& ops) {
    ops.Enter<OpSelSkillTarget>();
    LogOp("  OnClickSkillBtn");
}

void OpSelMovingPath::OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) {
    TakeBackWalkIfCancelled(ops, next);
}

void OpSelMovingPath::OpTransToThisState(InBattleOps& ops, const BattleOpState& previous) {
    // When a drag is taken up again from `OpPreAttack`, the move range is not drawn anew. From
    // elsewhere a hero must already be selected, as the pointer is used without a test.
    if (!dynamic_cast<const OpPreAttack*>(&previous)) ops.ShowMoveRange(*ops.LastSelHero());
    ops.ShowAttackRange(false);
}

void OpSelMovingPath::OnClicked(InBattleOps& ops, Cell cell) {
    LogOp("  OnClicked", cell);
    ops.Reset();
    ops.Enter<OpNone>();
}

void OpSelMovingPath::OnDragging(InBattleOps& ops, Cell cell) {
    // Drag events repeat within a cell, and only the first after a change of cell counts. Going
    // from one cell to the next and back handles the first cell twice.
    if (std::exchange(lastHandled, cell) == cell) return;
    LogOp("  OnDragging", cell);
    ops.MovingToSelPath(cell.X, cell.Y);
}

void OpSelMovingPath::OnEndDragging(InBattleOps& ops, Cell end, Cell start) {
    LogOp(fmt::format("  EndDragging  form {}-{}  to {}-{}", start.X, start.Y, end.X, end.Y));
    // The drag may be released beyond the path, so the walk ends at the path's last tile: with a
    // path to 3,2 and a release at 5,2 it is 3,2 that gets confirmed. The release cell counts only
    // when the path is empty.
    if (const auto& path = ops.PathInSel(); !path.empty()) end = {path.back()->X(), path.back()->Y()};
    ops.PathEnsure(end.X, end.Y);
}

void OpPreAttack::OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) {
    TakeBackWalkIfCancelled(ops, next);
}

void OpPreAttack::OpTransToThisState(InBattleOps& ops, const BattleOpState&) {
    ops.ShowAttackRange(true);
    ops.OpenOperationView();
    ops.CheckActiveSkill();
}

void OpPreAttack::OnClicked(InBattleOps& ops, Cell cell) {
    LogOp("  OnClicked", cell);
    if (ops.CheckAttackTarget(cell.X, cell.Y))
        AttackAt(ops, cell);
    else
        ops.Reset();
}

void OpPreAttack::OnStartDragging(InBattleOps& ops, Cell cell) {
    if (!CanMoveFrom(ops, cell)) return;
    LogOp("  OnStartDragging", cell);
    // With a path already chosen, the state is entered directly, so the drag goes on from that
    // path instead of starting a new one.
    if (ops.PathInSel().empty())
        ops.StartSelectingPath();
    else
        ops.Enter<OpSelMovingPath>();
}

void OpPreAttack::OnClickSkillBtn(InBattleOps& ops) {
    LogOp("  click skill button");
    ops.Enter<OpSelSkillTarget>();
}

void OpSelAttackTarget::OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) {
    ops.ClearSelRange();
    ops.ClearAttackRange();
    TakeBackWalkIfCancelled(ops, next);
}

void OpSelAttackTarget::OpTransToThisState(InBattleOps& ops, const BattleOpState&) {
    ops.OpenOperationView();
    ops.ShowHeroOpBtns(nullptr);
    // Entry does the same as the confirm button, so the tile set by `AttackAt` is tried as a
    // target at once. Without a current tile this leads straight on to `OpNone`.
    OnClickPreConfirmBtn(ops);
}

void OpSelAttackTarget::OnClicked(InBattleOps& ops, Cell cell) {
    LogOp("  OnClicked", cell);
    // A click only shows what stands there; the chosen target does not change.
    ops.ShowMapObjInfo(cell.X, cell.Y);
}

void OpSelAttackTarget::OnClickPreConfirmBtn(InBattleOps& ops) {
    LogOp("   OnClickPreConfirmBtn  ");
    if (const MapTile* tile = ops.CurrentTile())
        ops.TrySelAttackTarget(tile->X(), tile->Y());
    else
        ops.Enter<OpNone>();
}

void OpSelAttackTarget::OnClickPreCancelBtn(InBattleOps& ops) {
    const MapAvatar* avatar = ops.LastSelHero() ? ops.Stage.GetAvatarByWarrior(ops.LastSelHero()) : nullptr;
    FC::Assert(avatar != nullptr, "攻击模式操作取消回退角色为空");
    LogOp("  OnClickPreCancelBtn  ");
    // The current tile is still the target's, so it is set back to where the hero's avatar stands
    // before `OpPreAttack` draws its range. As the next state is not `OpPrepare1`, the walk is
    // kept.
    ops.ChangeCurrentOpTile(avatar->X(), avatar->Y(), false);
    ops.Enter<OpPreAttack>();
}

void OpSelSkillTarget::OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) {
    ops.ClearSkillRange();
    ops.ClearSelRange();
    TakeBackWalkIfCancelled(ops, next);
    // Whichever way the choice of a target ends, the confirm bar is put away; the HUD may not be
    // loaded at that moment.
    if (UIBattleStage* hud = UIBattleStage::Find()) hud->EnterAskConfirm(false, {}, true, true);
}

void OpSelSkillTarget::OpTransToThisState(InBattleOps& ops, const BattleOpState&) {
    ops.ClearAttackRange();
    ops.SelectSkill();
    ops.ShowHeroOpBtns(nullptr);
}

void OpSelSkillTarget::OnClicked(InBattleOps& ops, Cell cell) {
    LogOp("  OnClicked", cell);
    // A click outside the skill's targets gives up the skill but not the walk.
    if (!ops.CheckSkillTarget(cell.X, cell.Y)) return ops.Enter<OpPreAttack>();
    ops.TrySelSkillTarget(cell.X, cell.Y);
    ops.ShowMapObjInfo(cell.X, cell.Y);
    ops.OpenOperationView();
}

void OpSelSkillTarget::OnClickPreConfirmBtn(InBattleOps& ops) {
    LogOp("  OnClickPreConfirmBtn");
    const MapTile* tile = ops.CurrentTile();
    // Without a current tile the state simply stays, where the attack state would go to `OpNone`.
    if (!tile) return;
    ops.TrySelSkillTarget(tile->X(), tile->Y());
    ops.ShowMapObjInfo(tile->X(), tile->Y());
}

void OpSelSkillTarget::OnClickPreCancelBtn(InBattleOps& ops) {
    LogOp("  OnClickPreCancelBtn");
    ops.Enter<OpPreAttack>();
}

} // namespace Quorin

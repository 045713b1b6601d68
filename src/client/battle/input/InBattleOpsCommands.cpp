/*
 * Checks the commands of the turn and sends them to the room. Those that can carry a planned walk
 * follow one pattern: SaveMovePathToHero writes it to h->MovingPath, RecoverHeroPos(false) puts
 * the hero back at its start in the battle, the room gets the command, and the state returns to
 * OpNone. The first two may come in either order, since the saved path is built from pathInSel and
 * not from the hero's position. Targets are checked from the avatar's cell, which is the path's
 * end.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "client/shell/views/UIExt.h"
#include "engine/ui/Image.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {

// Judged with the energy and HP that the planned walk would leave, not the present ones. If the
// framed tile holds no hero, listeners get null even when the skill is ready.
void InBattleOps::CheckActiveSkill() {
    ActiveSkill* skill = h && curTile ? h->GetDefaultActiveSkill() : nullptr;
    const bool ready = skill && Check().MayCast(h, skill) &&
                       BT().IfSkillCanFire(h, skill, BattlePVE::Estimate{EstimatedEnery, EstimatedHP});
    AcSkillBtn(ready ? As<Hero>(CurrentOpObj()) : nullptr);
}

bool InBattleOps::CheckAttackTarget(int x, int y) const {
    return h && Check().AttackFrom(h, HeroAvatarCell(), {x, y}) && CheckSkillTarget(x, y);
}

// attackRange serves attacks and skills alike: ShowSkillPosSelecting fills it with the cells that
// can be aimed at.
bool InBattleOps::CheckSkillTarget(int x, int y) const {
    return std::ranges::count(attackRange, TileAt({x, y})) > 0;
}

void InBattleOps::CompleteMoving() {
    // PathEnsure fills MovingPath when it accepts a path, so empty means that none was chosen. A
    // refused idle changes nothing.
    if (h->MovingPath.empty()) {
        if (Check().Idle(h)) Room().DoIdle(h);
        return;
    }
    // Saved anew, since RefreshPathCards may have cut the path after PathEnsure stored it.
    SaveMovePathToHero();
    // The walk is judged from where it begins.
    RecoverHeroPos(false);
    if (const CommandVerdict walk = Check().MoveOnPath(h, h->MovingPath); !walk) {
        PlayerOpLog::AddLog("walk refused: " + walk.Reason());
        return Reset();
    }
    Room().DoMoveOnPath(h);
    ClearPath(0, false);
    Enter<OpNone>();
}

void InBattleOps::TrySelAttackTarget(int x, int y) {
    if (!CheckAttackTarget(x, y)) return;
    RecoverHeroPos(false);
    SaveMovePathToHero();
    Room().DoAttack(h, x, y, !h->MovingPath.empty());
    Enter<OpNone>();
    ClearAttackRange();
}

void InBattleOps::SelectSkill() {
    const ActiveSkill* skill = h->GetDefaultActiveSkill();
    FC::Assert(skill != nullptr, "there is no default active skill for: " + h->ID);
    // Such a skill only lights its cells here; the planned walk stays in place until
    // TrySelSkillTarget sends both.
    if (Is<ISkillWithPosSel>(skill)) {
        if (!ShowSkillPosSelecting(*skill))
            UIExt::TipPopup("NoSkillTarget");
        else if (UIBattleStage* hud = UIBattleStage::Find())
            hud->EnterAskConfirm(true, "UseSkillTips", false, true);
        return;
    }
    RecoverHeroPos(false);
    SaveMovePathToHero();
    Room().FireActiveSkill(skill, !h->MovingPath.empty());
    Enter<OpNone>();
    // Emptied after the send, whose flag is read from it. CompleteMoving would take what is left
    // for a walk.
    h->MovingPath.clear();
}

void InBattleOps::TrySelSkillTarget(int x, int y) {
    const ActiveSkill* skill = h->GetDefaultActiveSkill();
    if (!CheckSkillTarget(x, y) || !skill || !Check().AimFrom(h, *skill, HeroAvatarCell(), {x, y})) return;
    SaveMovePathToHero();
    RecoverHeroPos(false);
    Room().FireActiveSkillAt(h->GetDefaultActiveSkill(), x, y, !h->MovingPath.empty());
    h->MovingPath.clear();
    Enter<OpNone>();
}

void InBattleOps::OnCardExchanged(int gf, int nf, int gt, int nt) {
    if ((gf == gt && nf == nt) || !Check().ExchangeBattleCards(gf, nf, gt, nt)) return;
    Room().DoExchangeBattleCards(gf, nf, gt, nt);
    PlayerOpLog::AddLog(fmt::format("CardExchanged{},{}to{},{}", gf, nf, gt, nt));
}

bool InBattleOps::ShowSkillPosSelecting(const ActiveSkill& skill) {
    // A filter that the skill lacks lets the tile through; a skill with both needs both to agree.
    const auto accepts = [&](const MapTile& tile) {
        const auto* byTarget = As<ISkillWithTargetFilter>(&skill);
        const auto* byTile = As<ISkillWithTileFiter>(&skill);
        return (!byTarget || byTarget->TargetFilter(Map().GetAt<BattleMapObj>(tile.X(), tile.Y()))) &&
               (!byTile || byTile->TileFilter(tile.X(), tile.Y(), tile.TileType));
    };
    const auto add = [this](MapTile& tile) { attackRange.push_back(&tile); };

    if (const auto* ranged = As<ISkillWithRange>(&skill)) {
        ShowSkillRange(skill, HeroAvatarCell(), ranged->Range, accepts, add);
        return !attackRange.empty();
    }
    for (MapTile* tile : Stage.Tiles) {
        if (!accepts(*tile)) continue;
        add(*tile);
        tile->SetSkillOnEnemy(true);
        tile->SetSkillOnTeammate(true);
        const Image* flag = h->Team == skill.Owner->Team ? tile->SkillOnTeammateFlag : tile->SkillOnEnemyFlag;
        flag->GetNode().SortingOrder = SortingLayerOrder::PointerIndicator;
    }
    return !attackRange.empty();
}

void InBattleOps::ShowSkillRange(const ActiveSkill& skill, Cell center, const Distances& ranges,
                                 const TileFilter& filter, const TileAction& onTileSelected) {
    ClearSkillRange();
    ForeachTileAtDistances(center, ranges, filter, [&](MapTile& tile) {
        tile.SetSkillOnTeammate(true);
        if (Is<ISkillWithSelDirect>(&skill)) {
            tile.SetShowSkillDirect(true);
            // The direction is the offset from the centre: from (4,3), the tile (5,3) gets (1,0).
            tile.SetSkillDirect(tile.X() - center.X, tile.Y() - center.Y);
        } else {
            tile.SetSkillOnEnemy(true);
        }
        onTileSelected(tile);
    });
}

} // namespace Quorin

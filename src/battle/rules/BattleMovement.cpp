/*
 * Moves, places, swaps and removes units and items on the battle map, raising hooks around the
 * changes. The usual order is to note the old cell, raise the Before hook, change the map, then
 * raise the On and After hooks. Walking a path also raises a hook for each cell entered, while
 * direct moves go straight to the target. Removing a unit strips its AI entry and buffs too, and
 * ends by checking whether the battle is over.
 */
#include <fmt/format.h>

#include "battle/frames/Buff.h"
#include "battle/map/EscapePort.h"
#include "battle/map/ItemOnMap.h"
#include "battle/rules/Battle.h"
#include "battle/units/Hero.h"
#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/collections/Spares.h"

namespace Quorin {

// Walks the unit along `MovingPath`, a flat list of x, y pairs without the starting cell. Gives 0
// if the unit cannot move, nothing if the path is too long, otherwise the number of cells walked;
// `forceMove` skips both refusals.
std::optional<int> Battle::MoveOnPath(Warrior* warrior, bool forceMove) {
    if (!forceMove && !warrior->CanMove()) return 0;
    const Path& planned = warrior->MovingPath;
    FC::Assert(planned.size() >= 2, "the moving path holds no cell");
    FC::Assert(warrior->MinDist(planned[0], planned[1]) == 1, "the warrior has not been right on the start position");
    // Two numbers make a cell, so a `MoveRange` of 3 allows a path of up to 6 numbers.
    if (!forceMove && std::ssize(planned) > 2LL * warrior->MoveRange) return std::nullopt;

    BeforeMoveOnPath(warrior, forceMove);
    // A copy: the hooks on the way may plan the unit's path anew.
    auto loan = ThreadSpares<Path>().Borrow();
    Path& walked = *loan;
    walked = planned;
    const Cell from = warrior->LastPosBeforeMove = warrior->Pos();
    Latch stop;
    std::size_t taken = 0;
    while (taken + 2 <= walked.size() && !stop.IsSet()) {
        const int x = walked[taken++];
        const int y = walked[taken++];
        // The cells on the way are only passed: they may hold team-mates.
        if (taken == walked.size()) MoveWarroirs(warrior, x, y);
        AfterWarriorPositionChanged(warrior, x, y, stop);
    }
    walked.resize(taken);

    // After a forced move the unit is left without a path.
    warrior->MovingPath.clear();
    if (!forceMove) warrior->MovingPath = walked;
    OnWarriorMovingOnPath(warrior, from.X, from.Y, walked, forceMove);
    AfterMoveOnPath(warrior, from.X, from.Y, walked, forceMove);
    return static_cast<int>(walked.size() / 2);
}

// Goes on to set the acted state even when `MoveOnPath` refused, as its answer is not looked at.
void Battle::CompleteMoveOnPath(Warrior* warrior, bool forceMove) {
    MoveOnPath(warrior, forceMove);
    SetWarriorActionDoneState(warrior, true);
}

void Battle::MoveWarroirs(Warrior* warrior, int tx, int ty) {
    FC::Assert(warrior->IsOnMap(), [&] { return "the target: " + warrior->ID + " is not on the map"; });
    Map().SetObjAt(tx, ty, warrior);
}

void Battle::MoveWarriorsDirectly(Warrior* warrior, int tx, int ty) {
    FC::Assert(Map().WalkableAt(tx, ty, warrior->StandableTiles),
               [&] { return fmt::format("{} position can not stand on: {}, {}", warrior->ID, tx, ty); });
    // Read before the move, since the hooks need the cell that the unit left.
    const auto [fx, fy] = warrior->Pos();
    MoveWarroirs(warrior, tx, ty);
    OnMoveWarriorsDirectly(warrior, fx, fy, tx, ty);
    AfterMoveWarriorsDirectly(warrior, fx, fy, tx, ty);
    AfterMoveWarriors(warrior, fx, fy, tx, ty);
}

// Unlike `MoveWarriorsDirectly`, this does not check that the unit can stand on the target cell.
void Battle::PondoMove(Warrior* warrior, int tx, int ty) {
    const auto [fx, fy] = warrior->Pos();
    OnBeforePondoMove(warrior, fx, fy, tx, ty);
    MoveWarroirs(warrior, tx, ty);
    OnAfterPondoMove(warrior, fx, fy, tx, ty);
    AfterMoveWarriors(warrior, fx, fy, tx, ty);
}

void Battle::ExchangeWarroirsPosition(int fx, int fy, int tx, int ty) {
    if (fx == tx && fy == ty) return OnPreparingOpsRecover();
    FC::Assert(Map().InArea(fx, fy) && Map().InArea(tx, ty), "a cell to exchange is outside the map");
    BeforeExchangeWarroirsPosition(fx, fy, tx, ty);

    auto* moved = Map().GetAt<BattleMapObj>(fx, fy);
    auto* displaced = Map().GetAt<BattleMapObj>(tx, ty);
    // Both objects are taken off before either is set down, so neither lands on a cell the other
    // still holds. The first cell is expected to hold an object; the second may be empty.
    Map().RemoveObj(moved);
    if (displaced) Map().RemoveObj(displaced);
    Map().SetObjAt(fx, fy, displaced);
    Map().SetObjAt(tx, ty, moved);

    OnWarriorPositionExchanged(fx, fy, tx, ty);
    AfterExchangeWarroirsPosition(fx, fy, tx, ty);
}

void Battle::AddWarriorAt(int x, int y, Warrior* warrior) {
    // Numbered before the first hook, so its handlers already see the new `AddIndex`.
    warrior->AddIndex = AddIndex++;
    BeforeAddWarrior(x, y, warrior);
    Map().SetObjAt(x, y, warrior);
    if (warrior->AI) ResetWarriorAI(warrior);
    OnAddWarrior(x, y, warrior);
    AfterAddWarrior(x, y, warrior);
    Observer->CheckOnAddWarrior(*this, warrior);
}

void Battle::AddObjAt(int x, int y, BattleMapObj* obj) {
    BeforeAddObj(x, y, obj);
    Map().SetObjAt(x, y, obj);
    OnAddObj(x, y, obj);
    AfterAddObj(x, y, obj);
}

void Battle::RemoveWarrior(Warrior* warrior, std::string_view reason) {
    // Composed only for someone who reads it: a unit falls in most rounds.
    if (Log::Heard()) Log::Info("remove warrior " + warrior->ID);
    Actions delayed;
    BeforeWarriorRemoved(warrior, reason, delayed);

    std::erase(ais, RegisteredAI{warrior->Team, warrior});
    if (auto* hero = As<Hero>(warrior)) hero->RemoveAllRune();
    // A copy, as removing changes the list, into lent room: a unit falls in most rounds.
    auto buffs = ThreadSpares<std::vector<Buff*>>().Borrow();
    warrior->CopyBuffs(*buffs);
    // Done while the unit is still on the map, so handlers of the buffs' removal can find it
    // there.
    for (Buff* buff : *buffs) RemoveBuff(buff, reason);
    Map().RemoveObj(warrior);

    OnWarriorRemoved(warrior, reason);
    AfterWarriorRemoved(warrior, reason);
    // Whatever these actions change, such as a unit they add, is in place when `CheckFinished`
    // looks.
    RunAll(delayed);
    CheckFinished();
}

void Battle::RemoveMapItem(ItemOnMap* item) {
    BeforeMapItemRemoved(item);
    item->OnRemovedFromMap();
    Map().RemoveObj(item);
    OnMapItemRemoved(item);
    AfterMapItemRemoved(item);
}

void Battle::MoveMapItem(ItemOnMap* item, int tx, int ty) {
    const auto [fx, fy] = item->Pos();
    // A move to the same cell or onto an escape port does nothing and raises no hook.
    if ((fx == tx && fy == ty) || Map().GetAt<EscapePort>(tx, ty)) return;
    ItemOnMap* other = Map().GetAt<ItemOnMap>(tx, ty);

    BeforeMapItemMoved(fx, fy, tx, ty);
    Map().RemoveObj(item);
    Warrior* standing = Map().GetAt(fx, fy);
    if (other && other->SetPos() && standing) {
        // The two cannot swap, for the other item needs its cell to itself: the unit in the way gets it instead.
        GiveBuff(other->BuffType, standing);
        // With `other` cleared, the steps below only set `item` down and put nothing on its old
        // cell.
        RemoveMapItem(std::exchange(other, nullptr));
    }
    if (other) Map().RemoveObj(other);
    Map().SetObjAt(tx, ty, item);
    if (other) Map().SetObjAt(fx, fy, other);

    OnMapItemMoved(fx, fy, tx, ty);
    AfterMapItemMoved(fx, fy, tx, ty);
}

} // namespace Quorin

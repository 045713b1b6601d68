/*
 * Builds the planned walk and keeps the hero, the cards on the tiles and the estimates in step
 * with it. StartSelectingPath opens it with the hero's own tile, MovingToSelPath reshapes it
 * during the drag, and PathEnsure stores it in h->MovingPath. A path of n tiles is thus n - 1
 * steps and needs as many cards. AddPath and ClearPath end in AfterPathChanged, which recomputes
 * estimates and arrows. RecoverHeroPos undoes the moves that the drag made in the battle.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapTile.h"
#include "framework/Assert.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {

void InBattleOps::StartSelectingPath() {
    if (!h || !Check().MayWalk(h)) {
        PlayerOpLog::AddLog(fmt::format("!!!!出现非正常移动操作  {}   {}", battleOpState->StateName(), h ? h->ID : ""));
        return;
    }
    pathInSel.clear();
    originalPos = h->Pos();
    SetCurrentTile(TileAt(originalPos));
    MoveStarted = true;
    AddPath(*curTile);
    Enter<OpSelMovingPath>();
}

void InBattleOps::MovingToSelPath(int x, int y) {
    MapTile* tile = TileAt({x, y});
    // With a preset route, only its cell at index pathInSel.size() is let through, so it has to be
    // drawn in order.
    if (!tile || !MapTileInPrePath(*tile) || pathInSel.empty() || tile == pathInSel.back()) return;
    // Dragging back cuts the path: with tiles A, B, C, D and the pointer on B, the index is 1 and
    // two tiles stay.
    if (const int index = IndexInPath(tile); index >= 0)
        ClearPath(index + 1, true);
    else if (!RouteTo(*tile))
        return;
    SetAvatarOnMoving();
}

/// The player's own route is kept for as long as it is drawn step by step. After a jump, the shortest one replaces it.
bool InBattleOps::RouteTo(MapTile& tile) {
    const Cell goal = CellOf(tile);
    const Cell end = CellOf(*pathInSel.back());
    const int length = static_cast<int>(pathInSel.size());
    if (!Map().WalkablePass(goal.X, goal.Y, h->StandableTiles, h->Team)) return false;
    // `length` tiles are length - 1 steps, so one more makes `length`: with MoveRange 3, three
    // tiles still take a fourth.
    if (Distance(goal, end) == 1 && length <= h->MoveRange) {
        AddPath(tile);
        return true;
    }

    const auto search = [&](Cell from, int steps) {
        return steps > 0 ? Map().FindPath(from.X, from.Y, goal.X, goal.Y, steps, h->StandableTiles, h->Team) : Path();
    };
    const Path afresh = search(originalPos, h->MoveRange);
    if (EndsAt(afresh, goal)) {
        ClearPath(0, true);
        AddPath(*TileAt(originalPos));
        AddPath(afresh);
        return true;
    }

    if (length >= h->MoveRange) return false;
    // With MoveRange 5 and three tiles, two steps are spent; the search gets 2 more if `afresh`
    // was empty, and 3 if it ended short of the goal.
    const Path onwards = search(end, h->MoveRange - length + (afresh.empty() ? 0 : 1));
    if (!EndsAt(onwards, goal)) return false;
    AddPath(onwards);
    return true;
}

void InBattleOps::PathEnsure(int x, int y) {
    const Cell shownAt = HeroAvatarCell();
    // Where WalkableAt refuses a cell, TempSetHeroPosWhileMoving leaves the hero behind while the
    // avatar goes there. A drag that ends so is dropped.
    if (Map().GetAt(shownAt.X, shownAt.Y) != h) return Reset();
    ChangeCurrentOpTile(x, y, false);
    // Has to follow ChangeCurrentOpTile, because the match also needs curTile to be the path's
    // last tile.
    if (!CheckPathMatchPrePath()) return;
    // Called through a copy: if the callback uses ResetSetPrePath, OnPathEnsured is emptied while
    // it runs.
    if (const auto onEnsured = OnPathEnsured) onEnsured();

    const int index = IndexInPath(TileAt({x, y}));
    // -1 is off the path and 0 is the hero's own tile: neither is a walk.
    if (index <= 0 || Cell{x, y} == originalPos) {
        Reset();
        return Enter<OpNone>();
    }
    ClearPath(index + 1, true);
    SaveMovePathToHero();
    Enter<OpPreAttack>();
}

int InBattleOps::IndexInPath(const MapTile* tile) const {
    const auto found = std::ranges::find(pathInSel, tile);
    return found == pathInSel.end() ? -1 : static_cast<int>(found - pathInSel.begin());
}

BattleCard* InBattleOps::CardOfStep(int step) const {
    const BattleCards& hand = BT().AvailableCards;
    return step < std::ssize(hand) ? hand[static_cast<std::size_t>(step)] : nullptr;
}

// The card goes on the tile being left: adding the second tile puts card 0 on the first, and the
// end shows none.
void InBattleOps::AddPath(MapTile& tile) {
    if (!pathInSel.empty()) pathInSel.back()->SetCard(CardOfStep(static_cast<int>(pathInSel.size()) - 1));
    pathInSel.push_back(&tile);
    AfterPathChanged();
}

void InBattleOps::AddPath(const Path& cells) {
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) AddPath(*TileAt({cells[i], cells[i + 1]}));
}

// Clearing starts at n - 1, since the last tile kept becomes the end and no longer shows a card.
// With n = 2 of four tiles, tiles 1 to 3 are wiped, and 0 and 1 remain.
void InBattleOps::ClearPath(int n, bool keepRange) {
    for (auto i = static_cast<std::size_t>(std::max(n - 1, 0)); i < pathInSel.size(); ++i) {
        MapTile& tile = *pathInSel[i];
        keepRange ? tile.ClearFlagsWithoutRange() : tile.ClearFlags();
        tile.SetCard(nullptr);
    }
    if (n < std::ssize(pathInSel)) pathInSel.resize(static_cast<std::size_t>(n));
    AfterPathChanged();
}

void InBattleOps::RefreshPathCards() {
    // A walk of n steps needs n cards; cutting one that the hand still pays for would only wipe its end's marks.
    if (const int cards = static_cast<int>(BT().AvailableCards.size()); cards + 1 < std::ssize(pathInSel)) {
        ClearPath(cards + 1, false);
        SetAvatarOnMoving();
    }
    for (std::size_t i = 0; i + 1 < pathInSel.size(); ++i) pathInSel[i]->SetCard(CardOfStep(static_cast<int>(i)));
    RefreshEnergy();
    RefreshHp();
}

void InBattleOps::AfterPathChanged() {
    RefreshEnergy();
    RefreshHp();
    RefreshPathStatus();
    if (OnPathInSelChanged) OnPathInSelChanged(pathInSel);
}

// From (2,3) over (3,3) to (3,4) it gives {3, 3, 3, 4}; the hero's own tile alone gives an empty
// path.
Path InBattleOps::PlannedWalk() const {
    Path walk;
    for (std::size_t i = 1; i < pathInSel.size(); ++i) walk.insert(walk.end(), {pathInSel[i]->X(), pathInSel[i]->Y()});
    return walk;
}

void InBattleOps::RefreshEnergy() {
    // What the cards are worth one by one; the estimate also counts the rules of the whole walk, in the gauge's bounds.
    PathEnergy = 0;
    for (int step = 0; step + 1 < std::ssize(pathInSel); ++step)
        if (BattleCard* card = CardOfStep(step)) PathEnergy += BT().EstimatedAddENOnCardConsume(card, h);
    EstimatedEnery = h ? BT().EstimateWalk(h, PlannedWalk()).EN : std::clamp(BT().Energy + PathEnergy, 0, 100);
    if (EstimatedEnergyChanged) EstimatedEnergyChanged(EstimatedEnery);
}

void InBattleOps::RefreshHp() {
    if (!h) return;
    EstimatedHP = std::max(0, std::min(h->HP, h->MaxHP));
    EstimatedES = BT().EstimateWalk(h, PlannedWalk()).ES;
    EstimatedHpEsChanged(h, EstimatedHP, EstimatedES);
}

void InBattleOps::RefreshPathStatus() {
    // Wiped on the whole stage, since tiles cut from the path are no longer in pathInSel.
    for (MapTile* tile : Stage.Tiles) tile->SetPathArrow(-1, -1, -1, -1, -1, -1);
    for (std::size_t i = 0; i < pathInSel.size(); ++i) {
        const Cell last = i > 0 ? CellOf(*pathInSel[i - 1]) : NoCell;
        const Cell next = i + 1 < pathInSel.size() ? CellOf(*pathInSel[i + 1]) : NoCell;
        pathInSel[i]->SetPathArrow(last.X, last.Y, pathInSel[i]->X(), pathInSel[i]->Y(), next.X, next.Y);
    }
}

void InBattleOps::SetAvatarOnMoving() {
    const Cell end = CellOf(*pathInSel.back());
    Stage.SetAvatarPosition(HeroAvatar(), end.X, end.Y);
    TempSetHeroPosWhileMoving(end.X, end.Y);
    ShowAttackRange(h, false);
}

void InBattleOps::TempSetHeroPosWhileMoving(int x, int y) {
    FC::Assert(h != nullptr, "LastSelHero is not hero");
    if (Map().WalkableAt(x, y, h->StandableTiles)) BT().MoveWarroirs(h, x, y);
}

void InBattleOps::RecoverHeroPos(bool resetMove) {
    // A second call does nothing, so Reset can follow a command that has already put the hero
    // back.
    if (!h || !MoveStarted) return;
    BT().MoveWarroirs(h, originalPos.X, originalPos.Y);
    if (resetMove) Stage.SetAvatarPosition(HeroAvatar(), originalPos.X, originalPos.Y);
    MoveStarted = false;
}

void InBattleOps::SaveMovePathToHero() {
    h->MovingPath = PlannedWalk();
}

void InBattleOps::PreSetHeroMovePath(Path path, std::function<void()> onEnsured) {
    PrePath = std::move(path);
    OnPathEnsured = std::move(onEnsured);
    PreSetPath = true;
    Tiles route;
    for (std::size_t i = 0; i + 1 < PrePath.size(); i += 2)
        if (MapTile* tile = TileAt({PrePath[i], PrePath[i + 1]})) route.push_back(tile);
    ShowMoveRangeByTileList(route);
}

void InBattleOps::ResetSetPrePath() {
    PreSetPath = false;
    PrePath.clear();
    ClearNpc();
    OnPathEnsured = nullptr;
}

// Cells lie in pairs: in {2, 3, 3, 3, 3, 4}, index 1 is (3,3). An index past the end is a
// mismatch.
bool InBattleOps::IsPrePathAt(std::size_t index, const MapTile& tile) const {
    return 2 * index + 1 < PrePath.size() && Cell{PrePath[2 * index], PrePath[2 * index + 1]} == CellOf(tile);
}

bool InBattleOps::MapTileInPrePath(const MapTile& tile) const {
    return !PreSetPath || IsPrePathAt(pathInSel.size(), tile);
}

bool InBattleOps::CheckPathMatchPrePath() const {
    if (!PreSetPath) return true;
    // A route half drawn does not match: six numbers need three tiles.
    if (pathInSel.empty() || PrePath.size() != 2 * pathInSel.size() || curTile != pathInSel.back()) return false;
    for (std::size_t i = 0; i < pathInSel.size(); ++i)
        if (!IsPrePathAt(i, *pathInSel[i])) return false;
    return true;
}

} // namespace Quorin

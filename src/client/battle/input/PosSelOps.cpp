/*
 * Closes a cell offer on a tap: the marks go first, then a cell within Range is reported, while a
 * tap outside it reports nothing.
 */
#include "client/battle/input/PosSelOps.h"

#include <algorithm>

#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"

namespace Quorin {

void PosSelOps::OnClicked(float x, float y) {
    const Cell cell = CellAt(x, y);
    // Tested before RemoveShowRange hands Range to the stage, so the answer holds whatever becomes
    // of the list.
    const bool inRange = CheckRange(cell.X, cell.Y, Range);
    RemoveShowRange();
    if (!inRange) return;
    Stage.InBattleOps->ClearAttackRange();
    if (onSelPos) onSelPos(cell.X, cell.Y);
}

bool PosSelOps::CheckRange(int x, int y, const Tiles& tiles) {
    return std::ranges::any_of(tiles, [&](const MapTile* tile) { return CellOf(*tile) == Cell{x, y}; });
}

void PosSelOps::RemoveShowRange() {
    Stage.RemoveTiles(Range);
}

} // namespace Quorin

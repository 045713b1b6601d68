/*
 * Measures distances and areas for a unit that covers a rectangle of cells. `ForAroundArea` walks
 * the cells near the body and keeps those that `MinDist` finds in range; both the cell list and
 * the target search go through it, so they agree on what is near.
 */
#include "battle/units/Boss.h"

#include <algorithm>

#include "framework/math/MU.h"

namespace Quorin {

BossNpc::BossNpc(Quorin::Battle* battle, const std::optional<std::string>& aiType, int w, int h)
    : Npc(battle, aiType), IBigObj{w, h} {
    AddKind(Kind);
}

bool BossNpc::AllStatesDie() const {
    if (BossStates.Empty()) return IsDead();
    // The current form is judged by `IsDead` and the others by their stored health, so a single
    // waiting form with health left makes this false.
    return std::ranges::none_of(BossStates,
                                [&](const auto& form) { return form.first == State ? !IsDead() : form.second > 0; });
}

int BossNpc::MinDist(int fx, int fy, int tx, int ty, Cell* nearest) const {
    // Measures from the body cell nearest to the target. A body 3 wide and 2 high anchored at (5,
    // 5) covers x 5 to 7 and y 4 to 5, so a target at (9, 3) is measured from (7, 4).
    return Warrior::MinDist(MU::Clamp(tx, fx, fx + W - 1), MU::Clamp(ty, fy - H + 1, fy), tx, ty, nearest);
}

void BossNpc::ForAroundArea(int range, bool includingSelf, const std::function<void(int x, int y)>& action) const {
    if (!action) return;
    const auto [ax, ay] = Pos();
    for (int x = std::max(ax - range, 0); x <= std::min(ax + W + range - 1, Map().Width - 1); ++x) {
        // The body extends from the anchor towards smaller y, so its height counts only in the
        // lower bound. With the anchor at y 5, height 2 and range 1, y runs from 3 to 6, cut to
        // the map.
        for (int y = std::max(ay + 1 - range - H, 0); y <= std::min(ay + range, Map().Height - 1); ++y) {
            const int distance = MinDist(ax, ay, x, y);
            if (distance <= range && (includingSelf || distance > 0)) action(x, y);
        }
    }
}

std::vector<Cell> BossNpc::AroundCells(int range) const {
    std::vector<Cell> cells;
    // At most the rectangle that `ForAroundArea` goes over, on the map.
    if (range >= 0) {
        cells.reserve(
            static_cast<std::size_t>(std::min((W + 2 * range) * (H + 2 * range), Map().Width * Map().Height)));
    }
    ForAroundArea(range, false, [&](int x, int y) { cells.push_back({x, y}); });
    return cells;
}

Targets BossNpc::GetAroundTarget(int range, const UnitFilter& filter, bool includingSelf, int sx, int sy) {
    Targets targets;
    ForAroundArea(range, includingSelf, [&](int x, int y) {
        Warrior* unit = Map().GetAt(x, y);
        if (!unit || (filter && !filter(unit))) return;
        targets.push_back(unit == this ? TargetInfo{unit, sx, sy} : TargetInfo{unit, x, y});
    });
    return targets;
}

BossPart::BossPart(Quorin::Battle* battle, const std::optional<std::string>& aiType, BossNpc* master, int dx, int dy)
    : Npc(battle, aiType), Master(master), Dx(dx), Dy(dy) {
    AddKind(Kind);
    SetSetPos(false);
}

} // namespace Quorin

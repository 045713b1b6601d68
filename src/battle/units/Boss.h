#pragma once

#include <string>
#include <vector>

#include "battle/units/Warrior.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// A unit that covers several cells. Its position is its anchor: the body's smallest x and largest y.
class BossNpc final : public Npc, public IBigObj {
public:
    static constexpr ObjKind Kind = BossKind;
    BossNpc(Quorin::Battle* battle, const std::optional<std::string>& aiType, int w, int h);

    std::vector<BossPart*> Subs;
    /// The health left in each form; empty for a boss with one form.
    OrderedMap<std::string, int> BossStates;

    bool AllStatesDie() const;

    const IBigObj* AsBigObj() const override { return this; }

    using Warrior::ForAroundArea;
    using Warrior::MinDist;
    int MinDist(int fx, int fy, int tx, int ty, Cell* nearest = nullptr) const override;
    /// Every cell within `range` of the body, column by column.
    void ForAroundArea(int range, bool includingSelf, const std::function<void(int x, int y)>& action) const;
    /// With `includingSelf` the boss is listed once per body cell, at (sx, sy) as given.
    Targets GetAroundTarget(int range, const UnitFilter& filter = nullptr, bool includingSelf = false, int sx = -1,
                            int sy = -1) override;

private:
    std::vector<Cell> AroundCells(int range) const override;
};

/// A limb or organ that lies on its boss's body and is targeted by itself.
class BossPart final : public Npc {
public:
    static constexpr ObjKind Kind = BossPartKind;
    BossPart(Quorin::Battle* battle, const std::optional<std::string>& aiType, BossNpc* master, int dx, int dy);

    BossNpc* const Master;
    /// The offset from the boss's anchor.
    const int Dx;
    const int Dy;
};

} // namespace Quorin

#pragma once

#include <string>

#include "battle/frames/Listener.h"
#include "battle/map/BattleMapObj.h"

namespace Quorin {

/// Gives its buff to a unit that stops on it, is placed on it, ends its turn on it, or has it thrown at it.
class ItemOnMap final : public BattleMapObj, public Listener {
public:
    static constexpr ObjKind Kind = ItemKind;
    explicit ItemOnMap(Quorin::Battle* battle);

    std::string BuffType;

    /// The effect of `BattlePVE::UseItem2`, after its checks. Without a target the item only moves.
    void Use2(Warrior* target, int tx, int ty);
    void OnRemovedFromMap() { StopListening(); }

private:
    void UseIfAt(Warrior* unit, Cell cell);
    void OnAfterActionDone(int team);
};

} // namespace Quorin

#pragma once

#include "battle/frames/Listener.h"
#include "battle/map/BattleMapObj.h"

namespace Quorin {

/// The exit of an escape battle: a unit that `Filter` accepts leaves the battle by ending a walk here.
class EscapePort final : public SpecialObj, public Listener {
public:
    static constexpr ObjKind Kind = EscapePortKind;
    explicit EscapePort(Quorin::Battle* battle);

    UnitFilter Filter;

    /// Both throw: the exit lies on its cell for the whole battle.
    void SetSetPos(bool occupies) override;
    void OnRemovedFromMap();

private:
    void OnAfterMoveOnPath(Warrior* unit);
};

} // namespace Quorin

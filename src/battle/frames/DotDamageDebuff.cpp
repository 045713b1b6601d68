#include "battle/frames/DotDamageDebuff.h"

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

void DotDamageDebuff::OnAttached() {
    // Ahead of the count-down, so that the last round still ticks.
    ListenOnOwnTurn(Battle().AfterActionDone, [this] {
        if (!Owner->IsDead()) Battle().DotDamageByDebuff(this);
    });
    CountDownBuffWithOwner::OnAttached();
}

} // namespace Quorin

/*
 * Ends a channelled spell either when its owner's turns reach `MaxCount` or when interruptions
 * reach `BreakTime`; both ways run their own hook first and then remove the buff.
 */
#include "battle/frames/Channeling.h"

#include "battle/frames/Capabilities.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

void Channeling::OnAttached() {
    Listen(Battle().BeforePrepareAddBuff, [this](const Buff* buff) {
        if (buff->Owner == Owner && Is<ISkillWithControl>(buff)) Interrupt();
    });
    ListenOnOwnTurn(Battle().BeforeStartNextRoundChanneling, &Channeling::CountTurn);
    Listen(Battle().PrepareKnockBack, [this](const Warrior* pushed) {
        if (pushed == Owner) Interrupt();
    });
}

void Channeling::CountTurn() {
    // A dead owner's turn is not counted. The test is for equality, so with `MaxCount` 0 the count
    // runs 1, 2, 3 and turns alone do not end the spell.
    if (Owner->IsDead() || ++Count != MaxCount) return;
    OnChannelingEnd();
    Battle().RemoveBuff(this);
}

void Channeling::Interrupt() {
    if (Interruptable() && Battle().TryBreakChanneling(this)) OnBreaked();
}

void Channeling::OnBreaked() {
    ++Breaked;
    Battle().ChannelingBreakTime(this);
    // With `BreakTime` 2, the first interruption is reported above and stops here; the second
    // breaks the spell.
    if (Breaked != BreakTime) return;
    OnChannelingBreaked();
    Battle().RemoveBuff(this);
    Battle().Observer->CheckOnBreakChanneling(this);
}

} // namespace Quorin

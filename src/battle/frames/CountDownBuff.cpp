/*
 * Takes one round off a buff at each action end of its own team, and removes it at zero.
 */
#include "battle/frames/CountDownBuff.h"

#include <utility>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

CountDownBuff::CountDownBuff(Warrior* owner) : Buff(owner), Team(owner ? owner->Team : Teams::Bookkeeping) {}

void CountDownBuff::OnAttached() {
    // Attaching again without a detach must not add a second listener, which would take two rounds
    // a turn.
    if (!std::exchange(attached, true)) Listen(Battle().AfterActionDone, &CountDownBuff::CountDown);
}

void CountDownBuff::CountDown(int team) {
    if (team == Team && --RoundNum <= 0) Battle().RemoveBuff(this);
}

} // namespace Quorin

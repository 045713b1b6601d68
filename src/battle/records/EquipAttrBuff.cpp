/*
 * Decides which units and turns concern a buff by comparing their team with its own. The unit
 * tests build on each other, so null fails each of them.
 */
#include "battle/records/EquipAttrBuff.h"

#include "battle/units/Hero.h"

namespace Quorin {

bool EquipAttrBuff::Serves(const Warrior* unit) const {
    return unit && unit->Team == Team;
}

bool EquipAttrBuff::ServesHero(const Warrior* unit) const {
    return Serves(unit) && Is<Hero>(unit);
}

bool EquipAttrBuff::ServesLivingHero(const Warrior* unit) const {
    return ServesHero(unit) && !unit->IsDead();
}

void EquipAttrBuff::ListenOnTeamTurn(Event<int>& event, std::function<void()> handler) {
    // The team is compared when the event fires, so `Team` may be set after listening has begun.
    Listen(event, [this, handler = std::move(handler)](int team) {
        if (team == Team) handler();
    });
}

} // namespace Quorin

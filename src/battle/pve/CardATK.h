#pragma once

#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"

namespace Quorin {

/// What attack cards leave on the walker: `ATK` percent more damage for each, until its action ends.
class CardATK final : public BuffWithOwner, public Layered<1, 100> {
public:
    using BuffWithOwner::BuffWithOwner;

    int ATK = 0;

    void OnAttached() override;

private:
    void AddMulti(Warrior* attacker, Warrior* target, Modifiers& modifiers);
    void EndWithAction(Warrior* unit, bool done);
};

} // namespace Quorin

#pragma once

#include "battle/Forward.h"

namespace Quorin {

/// A ground buff that potion cards set off. A skill may set it off too, without any card being spent.
class IPotionEffect {
public:
    virtual void Act(Warrior* mover, int potions) = 0;

protected:
    ~IPotionEffect() = default;
};

} // namespace Quorin

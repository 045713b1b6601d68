#pragma once

#include "battle/frames/Buff.h"

namespace Quorin {

/// A boss's rage: every hit is critical and doubled, and kills a unit that was already low on life.
class Anger final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override;
};

/// Every boss is born with it, so that no fight can be drawn out for ever.
class GetAngerAtRounds final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    int AtRound = 20;

    void OnAttached() override;
};

} // namespace Quorin

#pragma once

#include "battle/frames/Buff.h"

namespace Quorin {

/// A buff that loses a round whenever its team ends a turn, and is removed when none is left.
class CountDownBuff : public Buff {
public:
    explicit CountDownBuff(int team) : Team(team) {}

    const int Team;
    /// Adding the buff again keeps the longer duration, up to this.
    int MaxRoundNum = 0;
    int RoundNum = 0;

    void OnAttached() override;
    void OnDetached() override { attached = false; }

protected:
    explicit CountDownBuff(Warrior* owner);

private:
    void CountDown(int team);

    bool attached = false;
};

/// The base of statuses. It counts the turns of the team that the owner had when it was made.
class CountDownBuffWithOwner : public CountDownBuff {
public:
    explicit CountDownBuffWithOwner(Warrior* owner) : CountDownBuff(owner) {}
};

} // namespace Quorin

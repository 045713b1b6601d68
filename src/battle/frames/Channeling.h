#pragma once

#include "battle/frames/Buff.h"

namespace Quorin {

/// A spell that takes some turns, during which its owner does nothing else. Any attempt to control or knock back the
/// owner interrupts it, even one that then fails.
class Channeling : public BuffWithOwner {
public:
    explicit Channeling(Warrior* owner, int maxCount = 0) : BuffWithOwner(owner), MaxCount(maxCount) {}

    /// The skill that started it.
    Skill* RelyOn = nullptr;
    /// The starts of the owner's turn that it takes, and those it has had.
    int MaxCount;
    int Count = 0;
    /// The interruptions that break it, and those it has had.
    int BreakTime = 1;
    int Breaked = 0;

    void OnAttached() override;

    virtual void OnChannelingEnd() = 0;
    virtual bool Interruptable() const { return true; }
    virtual void OnChannelingBreaked() {}

private:
    void CountTurn();
    void Interrupt();
    void OnBreaked();
};

} // namespace Quorin

#pragma once

#include "battle/frames/Buff.h"
#include "battle/units/Warrior.h"

// The card rules of every battle. They are buffs so that they take their turn in the hooks like any effect.

namespace Quorin {

/// Deals the turn's cards: one from each hero, then the random ones.
class GenCards final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;
    int Team = Teams::Player;

    void OnAttached() override;

private:
    void Deal(int team);
};

/// Turns the cards left at the end of the turn into card usage.
class DisassembleCards final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;
    int Team = Teams::Player;

    void OnAttached() override;

private:
    void DissambleCards(int team);
};

/// Opens the second stash slot when Ward enters the battle, and shuts it when any Ward leaves.
class StashedCardsNum final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;
    int Team = Teams::Player;

    void OnAttached() override;

private:
    void ChangeIfWard(const Warrior* unit, int slots);
};

} // namespace Quorin

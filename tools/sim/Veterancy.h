#pragma once

#include <string_view>

#include "data/Enums.h"

namespace Quorin {

class Player;
class SRandom;
class TeamInfo;

namespace Sim {

/// A difficulty, and how far a profile has usually come when it first tries it.
struct Veterancy {
    /// "Mini" to "Hard", or "Suffering" and a level. Throws for any other name.
    static Veterancy For(std::string_view difficulty);

    Quorin::Difficulty Difficulty = Quorin::Difficulty::Mini;
    int SufferingLv = 1;
    /// How many of the factions are open, in the table's order.
    int Factions = 1;
    int FactionLevel = 0;
    int StatueLevel = 0;
    /// Zero before the armoury opens.
    int EquipLevel = 0;
    int Trinkets = 0;

    void GrantTo(Player& profile) const;
    /// One of the teams that such a profile could send.
    TeamInfo ChooseTeam(const Player& profile, SRandom& dice) const;
};

} // namespace Sim
} // namespace Quorin

#pragma once

#include "support/battle/Skirmish.h"

namespace Quorin {

/// An equipment attribute, an enchantment or a trial effect, with its value.
struct Brought {
    std::string ID;
    int P0 = 0;
};

/// The two sides of a duel, and the statuses that they start with.
struct Duellists {
    UnitSetup Hero;
    UnitSetup Foe;
    std::vector<std::string> OnHero;
    std::vector<std::string> OnFoe;
};

/// The health that the foe loses when the hero attacks, and that the hero loses when, in another battle, the foe does.
/// Both are 100 without the effect, so each row also shows that it serves the right side.
struct BlowCase {
    Brought Effect;
    int Dealt;
    int Taken;
    Duellists Units = {};
};

class GroundEffectTest : public BattleTest {
protected:
    Actor<Hero> hero;
    Unit foe;

    void Bring(const Brought& effect);
    /// A fresh battle in its first turn: the hero at (2, 1), the foe at (3, 1), and a spare enemy far away.
    void Duel(const std::vector<Brought>& effects, const Duellists& units = {});
    void ExpectBlows(const std::vector<BlowCase>& cases);

    void Heal(Unit unit, int amount);
    /// An area attack of the attacker's normal strength on this one unit.
    void Blast(Unit attacker, Unit target);
    /// The IDs of the unit's statuses, with blanks between them.
    static std::string StatusesOf(const Warrior* unit);
};

} // namespace Quorin

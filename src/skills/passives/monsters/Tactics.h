#pragma once

#include <span>
#include <string_view>

#include "battle/damage/Wraps.h"
#include "battle/map/Cell.h"

/// The steps that the passives and skills of several monsters, and some heroes, have in common.
namespace Quorin::Tactics {

/// The player's team for a monster, and the monsters' for the player's units.
int OpposingTeam(const Warrior* unit);

/// Adds the living enemies next to the main target as splash targets. A big unit counts once for each such cell, and
/// so does a big main target. An area attack does not splash.
void Splash(const AttackerWrap& atker, const TargetWrap* main, TargetList& additional, int percent);
void SplashAround(const Warrior* attacker, Cell centre, TargetList& additional, int percent);

/// Lets a counter-attack reach its target at any distance, and leaves other attacks alone.
void ExtendCounterAttack(AttackerWrap& atker, const TargetWrap* main);

/// Places a new monster on the summoner's team.
void SummonAt(const Warrior* summoner, std::string_view id, Cell cell);
/// The same on a cell drawn from these, if there is any.
void SummonOnOneOf(const Warrior* summoner, std::string_view id, std::span<const Cell> cells);
/// The same on a free cell next to the summoner where that monster can stand.
void SummonBeside(const Warrior* summoner, std::string_view id);
/// Casts the unit's "SummonMaids". A unit without that skill is broken data, and throws.
void CallMaid(Warrior* mistress);

} // namespace Quorin::Tactics

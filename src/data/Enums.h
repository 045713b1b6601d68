#pragma once

#include "data/EnumNames.h"

// The numbers of these enumerations stand in saves, and their names in tables: neither may change.

namespace Quorin {

enum class GameMode { Fixed, Faction, LastBattle };

/// Bit values, which a profile combines into its mask of unlocked difficulties.
enum class Difficulty { Gallery = 0, Mini = 1, Easy = 2, Normal = 4, Hard = 8, Suffering = 16 };

enum class FactionEnum { Auland = 1, Chantigard, GuardiansOfNature, AncientCouncil, RavenEye };
enum class StatueEnum { ATK, Coin, ES, EN, PT };

/// The buildings of the home base.
enum class SceneNameEnum { Officer, Inn, Armory, Statue, Faction, Sakia, Train };

enum class CurrencyType { AbyssCoin, Medal, Hiralion, Cipee };

/// What a run brings home, in the order of every cost list.
enum class RaiseRes { Medal, Cipee, Hiralion };

enum class HeroHealtyState { Healthy = 0, Dead = 3 };

enum class EquipType { nil = -1, Weapon = 0, Armor = 1, Trinket = 2, Potion = 4 };

/// A run's equipment slots; a trinket fits either decoration slot.
enum class EquipPosEnum { weapon, def, decorations1, decorations2, medicine, unequip };

/// Also the index of the enchantment's slot on a piece.
enum class EnchantAttrType { Attack, Defence, Blended, Special };

enum class DestinyCardType { Battle, Function, Event };
enum class CardEventRandomFixed { Fixed, Random };

std::span<const Enumerator> Enumerators(GameMode);
std::span<const Enumerator> Enumerators(Difficulty);
std::span<const Enumerator> Enumerators(FactionEnum);
std::span<const Enumerator> Enumerators(StatueEnum);
std::span<const Enumerator> Enumerators(SceneNameEnum);
std::span<const Enumerator> Enumerators(CurrencyType);
std::span<const Enumerator> Enumerators(RaiseRes);
std::span<const Enumerator> Enumerators(EquipType);
std::span<const Enumerator> Enumerators(EquipPosEnum);
std::span<const Enumerator> Enumerators(EnchantAttrType);

} // namespace Quorin

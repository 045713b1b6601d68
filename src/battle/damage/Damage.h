#pragma once

#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace Quorin {

/// Armour reduces physic damage and resistance magic damage; chaos ignores both, and the energy shield too.
enum class Damage { Physic, Magic, Chaos };

inline constexpr std::array DamageTypes{Damage::Physic, Damage::Magic, Damage::Chaos};

/// Calls `visit` for each type in the order of `DamageTypes`, each with a constant, so that the fields it reaches are
/// known while compiling rather than chosen at every step. The types are spelled out again here: a fold over
/// `DamageTypes` compiled the damage calculation less well (some 0.3 % more of random play's instructions).
template <class Visit>
constexpr void ForEachDamage(Visit&& visit) {
    visit(Damage::Physic);
    visit(Damage::Magic);
    visit(Damage::Chaos);
}

/// "physic", "magic" or "chaos", as the tables spell them.
std::string_view DamageName(Damage type);
std::optional<Damage> ParseDamage(std::string_view name);

template <class T>
struct PerDamage {
    T Physic{};
    T Magic{};
    T Chaos{};

    T& operator[](Damage type) { return type == Damage::Physic ? Physic : type == Damage::Magic ? Magic : Chaos; }
    const T& operator[](Damage type) const { return const_cast<PerDamage&>(*this)[type]; }
    T Sum() const { return Physic + Magic + Chaos; }
    bool operator==(const PerDamage&) const = default;
};

using DamageMap = PerDamage<int>;

/// Percentage modifiers: 50 is half as much again, -100 cancels.
using Percents = std::vector<int>;

constexpr int ScaleByPercent(int amount, int percent) {
    return amount * (100 + percent) / 100;
}

/// Applies the modifiers one after another, truncating after each.
inline int Compound(int amount, const Percents& percents) {
    return std::accumulate(percents.begin(), percents.end(), amount, ScaleByPercent);
}

inline int Sum(const Percents& percents) {
    return std::accumulate(percents.begin(), percents.end(), 0);
}

/// What one side contributes to the damage formula.
struct Modifiers {
    /// Each is a factor of its own.
    Percents Multis;
    /// Summed into one factor, which is never negative.
    Percents AddMultis;
    /// Summed into one factor for that type alone.
    PerDamage<Percents> TypeAddMultis;

    /// Empties every list and keeps its room.
    void Clear() {
        Multis.clear();
        AddMultis.clear();
        ForEachDamage([&](Damage type) { TypeAddMultis[type].clear(); });
    }
};

/// Percentages of the basic damage that change type, applied in this order.
struct Conversions {
    int PhysicToMagic = 0;
    int PhysicToChaos = 0;
    int MagicToChaos = 0;
    int MagicToPhysic = 0;
};

struct CalcDamageResult {
    /// After the attacker's modifiers.
    DamageMap TotalDamage;
    /// After the target's modifiers and defences too.
    DamageMap TrueDamage;

    /// What the target's side took away.
    DamageMap DecDamage() const;
    CalcDamageResult operator+(const CalcDamageResult& other) const;
};

/// How a hit changes health and energy shield; losses are negative.
struct HitChange {
    int dhp = 0;
    int des = 0;
};

} // namespace Quorin

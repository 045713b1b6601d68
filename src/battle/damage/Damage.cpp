#include "battle/damage/Damage.h"

namespace Quorin {

namespace {

constexpr PerDamage<std::string_view> Names{"physic", "magic", "chaos"};

} // namespace

std::string_view DamageName(Damage type) {
    return Names[type];
}

// Asked at every blow for the attacker's kind of damage: named one by one, each comparison is against a name known
// while compiling, a load or two in line rather than a call to `memcmp`.
std::optional<Damage> ParseDamage(std::string_view name) {
    if (name == Names.Physic) return Damage::Physic;
    if (name == Names.Magic) return Damage::Magic;
    if (name == Names.Chaos) return Damage::Chaos;
    return std::nullopt;
}

DamageMap CalcDamageResult::DecDamage() const {
    DamageMap removed;
    for (const Damage type : DamageTypes) removed[type] = TotalDamage[type] - TrueDamage[type];
    return removed;
}

CalcDamageResult CalcDamageResult::operator+(const CalcDamageResult& other) const {
    CalcDamageResult sum = *this;
    for (const Damage type : DamageTypes) {
        sum.TotalDamage[type] += other.TotalDamage[type];
        sum.TrueDamage[type] += other.TrueDamage[type];
    }
    return sum;
}

} // namespace Quorin

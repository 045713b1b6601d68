#include "battle/damage/Damage.h"

namespace Quorin {

namespace {

// In the order of `DamageTypes`.
constexpr std::array<std::string_view, DamageTypes.size()> Names{"physic", "magic", "chaos"};

} // namespace

std::string_view DamageName(Damage type) {
    return Names[static_cast<std::size_t>(type)];
}

// Each name at a known index, so that it is compared at a known length and in line rather than through `memcmp`:
// every blow asks this of the attacker.
std::optional<Damage> ParseDamage(std::string_view name) {
    if (name == Names[0]) return DamageTypes[0];
    if (name == Names[1]) return DamageTypes[1];
    if (name == Names[2]) return DamageTypes[2];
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

#include "battle/damage/Damage.h"

namespace Quorin {

std::string_view DamageName(Damage type) {
    constexpr PerDamage<std::string_view> names{"physic", "magic", "chaos"};
    return names[type];
}

std::optional<Damage> ParseDamage(std::string_view name) {
    for (const Damage type : DamageTypes) {
        if (name == DamageName(type)) return type;
    }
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

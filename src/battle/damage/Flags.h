#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace Quorin {

/// Marks on the attacker's or a target's side of one attack.
enum class Flag : std::uint8_t {
    /// On either side: the attacker's crit percent becomes a multiplier.
    CriticalAttack,
    /// The attack may be made by a unit that has already acted.
    ExtraAttack,
    CancelAttack,
    IgnoreAttackRange,
    SuppressCounterAttack,
    /// No armed pattern skill takes this attack's place.
    SuppressPatternMatch,
    CounterAttack,
    CounterCounterAttack,
    Combo,
    /// A counter-attack at full strength.
    SuperCountAttack,
    /// The main target dies outright if it survives the damage.
    Execute,
    /// On a target: it is pushed one cell away after the damage.
    KnockBack,
};

/// Flags in the order they were added. Effects add to an attack's flags through `Battle::AddFlag` only.
class FlagSet {
public:
    FlagSet() = default;
    FlagSet(std::initializer_list<Flag> initial) {
        for (const Flag flag : initial) Add(flag);
    }

    bool Contains(Flag flag) const { return (present & Bit(flag)) != 0; }
    void Add(Flag flag) {
        if (Contains(flag)) return;
        present |= Bit(flag);
        flags[count++] = flag;
    }

    const Flag* begin() const { return flags.data(); }
    const Flag* end() const { return flags.data() + count; }

private:
    static_assert(static_cast<int>(Flag::KnockBack) < 16, "every flag has its bit");
    static constexpr std::uint16_t Bit(Flag flag) { return static_cast<std::uint16_t>(1u << static_cast<int>(flag)); }

    std::array<Flag, static_cast<int>(Flag::KnockBack) + 1> flags{};
    std::uint8_t count = 0;
    /// A bit for each flag held: the hooks of an attack ask for flags far more often than they add them.
    std::uint16_t present = 0;
};

} // namespace Quorin

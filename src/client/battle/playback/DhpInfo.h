#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/Forward.h"
#include "client/battle/stage/TextMeshUpAni.h"

namespace Quorin {

/// The true damage that one hit did to one unit.
struct DhpInfo {
    Quorin::Warrior* Warrior = nullptr;
    int Physic = 0;
    int Magic = 0;
    int Chaos = 0;
    bool Crit = false;
    /// The cell that was hit.
    int X = 0;
    int Y = 0;

    /// Taken on the first call; a later change of the damage does not alter what the number shows.
    std::array<int, 3> Dhps() const {
        if (!dhps) dhps = {Physic, Magic, Chaos};
        return *dhps;
    }

    mutable std::optional<std::array<int, 3>> dhps;
};

/// A number that waits for the blow to land.
struct DamageNumber {
    DhpInfo Hit;
    int Value = 0;
    TextMeshUpAni::BattleNumsColor Color = TextMeshUpAni::BattleNumsColor::Red;

    TextMeshUpAni& CreateView() const { return TextMeshUpAni::Create(Value, Color, Hit.Crit); }
};

/// One for each type of damage that a hit did, or a single zero.
std::vector<DamageNumber> DamageNumbers(const std::vector<DhpInfo>& damages);

} // namespace Quorin

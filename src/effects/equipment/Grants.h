#pragma once

#include <vector>

#include "battle/records/EquipAttrBuff.h"
#include "battle/rules/HeroAttrs.h"

namespace Quorin {

/// Adds `P0` to some stats of the player's heroes, whoever wears the piece, and never takes it back.
class AddAttrForEveryHeroBuff final : public EquipAttrBuff {
public:
    template <class... Stats>
    explicit AddAttrForEveryHeroBuff(Stats... stats) : stats{stats...} {}

    HeroAttrs AddAttr() const;
    void OnAttached() override;

private:
    const std::vector<int HeroAttrs::*> stats;
};

} // namespace Quorin

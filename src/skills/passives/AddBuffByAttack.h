#pragma once

#include <string>
#include <utility>

#include "battle/frames/Buff.h"

namespace Quorin {

/// Every attack of the owner, counter-attacks and skills included, puts a status on a main target that survives it.
class AddBuffByAttack : public BuffWithOwner {
public:
    AddBuffByAttack(Warrior* owner, std::string addBuffID) : BuffWithOwner(owner), AddBuffID(std::move(addBuffID)) {}

    std::string AddBuffID;

    void OnAttached() override;

private:
    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main);
};

} // namespace Quorin

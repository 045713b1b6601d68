#pragma once

#include "battle/pve/BattleCard.h"
#include "battle/records/EquipAttrBuff.h"

namespace Quorin {

/// Gives a living walker something for each potion card that it has spent.
class BattleCardDrugBuff : public EquipAttrBuff {
public:
    static int PTNum(const BattleCards& consumed) { return CountCards(consumed, "PT"); }

    void OnAttached() override;
    /// A skill may call it too, without any card being spent.
    virtual void Act(Warrior* mover, int potions) = 0;
};

} // namespace Quorin

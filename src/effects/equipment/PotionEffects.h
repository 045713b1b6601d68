#pragma once

#include "battle/pve/BattleCard.h"
#include "battle/pve/WalkGauges.h"
#include "battle/records/EquipAttrBuff.h"

namespace Quorin {

/// Gives a living walker something for each potion card that it has spent.
class BattleCardDrugBuff : public EquipAttrBuff {
public:
    static int PTNum(const BattleCards& consumed) { return CountCards(consumed, "PT"); }

    void OnAttached() override;
    /// A skill may call it too, without any card being spent.
    virtual void Act(Warrior* mover, int potions, WalkGauges& gauges) = 0;

protected:
    /// Whether `Act` changes nothing but the gauges, so that a walk's forecast counts it.
    virtual bool Foreseen() const { return false; }
};

} // namespace Quorin

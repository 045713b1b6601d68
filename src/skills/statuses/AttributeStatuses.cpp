#include "skills/statuses/AttributeStatuses.h"

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {

void MultiLayerAttrBuff::OnAttached() {
    ReplaceBuff();
    UpdateOwnerAttrs();
    CountDownBuff::OnAttached();
}

void MultiLayerAttrBuff::OnDetached() {
    SetLayers(0);
    UpdateOwnerAttrs();
    CountDownBuff::OnDetached();
}

void MultiLayerAttrBuff::SetLayers(int value) {
    ISkillWithOverlays::SetLayers(std::min(value, MaxOverlays));
}

void MultiLayerAttrBuff::UpdateOwnerAttrs() {
    const int percent = PercentFor(Layers());
    switch (attribute) {
        case Attribute::ATK: Owner->ATKInc += percent; break;
        case Attribute::POW: Owner->POWInc += percent; break;
        case Attribute::ARM: Battle().AddARM(Owner, percent, 0); break;
        case Attribute::RES: Battle().AddRES(Owner, percent, 0); break;
    }
    LayersBefore = Layers();
}

ISkillWithAttribute::Shift MultiLayerAttrBuff::ShiftFor(int layers) const {
    // As `UpdateOwnerAttrs`, which changes armour and resistance through the battle, where a rule may refuse it.
    const int percent = PercentFor(layers);
    switch (attribute) {
        case Attribute::ATK: return {&Warrior::ATKInc, percent};
        case Attribute::POW: return {&Warrior::POWInc, percent};
        case Attribute::ARM:
            if (Allows(Battle().BeforeAddARM, Owner)) return {&Warrior::ARMInc, percent};
            break;
        case Attribute::RES:
            if (Allows(Battle().BeforeAddRES, Owner)) return {&Warrior::RESInc, percent};
            break;
    }
    return {};
}

std::string_view MultiLayerAttrBuff::ReplaceBuffID() const {
    switch (attribute) {
        case Attribute::ATK: return Debuff ? "ATKInc" : "ATKDec";
        case Attribute::POW: return Debuff ? "POWInc" : "POWDec";
        case Attribute::ARM: return Debuff ? "ARMInc" : "ARMDec";
        case Attribute::RES: return Debuff ? "RESInc" : "RESDec";
    }
    return {};
}

} // namespace Quorin

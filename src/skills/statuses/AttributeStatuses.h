#pragma once

#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"

namespace Quorin {

/// Raises or lowers one attribute by a share of its base value per layer, and drives off its opposite.
class MultiLayerAttrBuff : public CountDownBuffWithOwner,
                           public Layered<0, 5>,
                           public ISkillWithReplace,
                           public ISkillWithAttribute,
                           public ISkillBuffOrDebuff {
public:
    enum class Attribute { ATK, POW, ARM, RES };
    static constexpr int PercentPerLayer = 15;

    /// The layers that the owner's attribute already reflects.
    int LayersBefore = 0;

    void OnAttached() override;
    void OnDetached() override;
    void SetLayers(int value) override;
    void UpdateOwnerAttrs() override;
    std::string_view ReplaceBuffID() const override;
    Shift ShiftFor(int layers) const override;

protected:
    MultiLayerAttrBuff(Warrior* owner, Attribute attribute, bool lowers)
        : CountDownBuffWithOwner(owner), ISkillBuffOrDebuff{lowers}, attribute(attribute) {}

private:
    int PercentFor(int layers) const { return (layers - LayersBefore) * (Debuff ? -PercentPerLayer : PercentPerLayer); }

    const Attribute attribute;
};

template <MultiLayerAttrBuff::Attribute Changed, bool Lowers>
class AttributeStatus final : public MultiLayerAttrBuff {
public:
    explicit AttributeStatus(Warrior* owner) : MultiLayerAttrBuff(owner, Changed, Lowers) {}
};

using ATKInc = AttributeStatus<MultiLayerAttrBuff::Attribute::ATK, false>;
using ATKDec = AttributeStatus<MultiLayerAttrBuff::Attribute::ATK, true>;
using POWInc = AttributeStatus<MultiLayerAttrBuff::Attribute::POW, false>;
using POWDec = AttributeStatus<MultiLayerAttrBuff::Attribute::POW, true>;
using ARMInc = AttributeStatus<MultiLayerAttrBuff::Attribute::ARM, false>;
using ARMDec = AttributeStatus<MultiLayerAttrBuff::Attribute::ARM, true>;
using RESInc = AttributeStatus<MultiLayerAttrBuff::Attribute::RES, false>;
using RESDec = AttributeStatus<MultiLayerAttrBuff::Attribute::RES, true>;

} // namespace Quorin

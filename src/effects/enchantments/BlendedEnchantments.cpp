// Enchantments that reward a walk for the mix of cards that it spends. None has a value.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

using CardsCondition = std::function<bool(const BattleCards& consumed)>;
using Reward = std::function<void(Warrior* mover)>;

/// Acts after the cards' own effects and before the potions'.
class ActAfterConsumeCardsBuff final : public EquipAttrBuff {
public:
    ActAfterConsumeCardsBuff(CardsCondition filter, Reward act) : CardsFilter(std::move(filter)), Act(std::move(act)) {}

    const CardsCondition CardsFilter;
    const Reward Act;

    void OnAttached() override {
        Listen(BT().AfterCardsConsumed, [this](Warrior* mover, const Path&, const BattleCards& consumed) {
            if (Serves(mover) && CardsFilter(consumed) && !mover->IsDead()) Act(mover);
        });
    }
};

// Conditions

CardsCondition TwoOf(std::string_view name) {
    return [name](const BattleCards& consumed) { return CountCards(consumed, name) >= 2; };
}

auto KindsWithAtLeast(int count, const BattleCards& consumed) {
    return std::ranges::count_if(BattleCard::CardTypes, [&](auto name) { return CountCards(consumed, name) >= count; });
}

CardsCondition DifferentCards(int differentCardNum) {
    return [=](const BattleCards& consumed) { return KindsWithAtLeast(1, consumed) >= differentCardNum; };
}

CardsCondition SameCards(int sameCardNum) {
    return [=](const BattleCards& consumed) { return KindsWithAtLeast(sameCardNum, consumed) > 0; };
}

// Rewards. What does not fit into the gauge that it is poured into is lost.

Reward Status(std::string_view id) {
    return [id](Warrior* mover) { mover->Battle().GiveBuff(id, mover); };
}

void DrawCard(Warrior* mover) {
    Kit::DrawCards(mover->Battle().PVE(), 1);
}

void FillShield(Warrior* mover) {
    mover->Battle().AddES(mover, mover->MaxES);
}

void Add30CardUsage(Warrior* mover) {
    mover->Battle().PVE().AddCardUsage(30);
}

void CardUsageToEN(Warrior* mover) {
    BattlePVE& battle = mover->Battle().PVE();
    if (const int usage = battle.CardUsage) {
        battle.ForceAddCardUsage(-usage);
        battle.ForceAddEN(usage);
    }
}

void ENToCardUsage(Warrior* mover) {
    BattlePVE& battle = mover->Battle().PVE();
    if (const int energy = battle.Energy) {
        battle.ForceAddEN(-energy);
        battle.ForceAddCardUsage(energy);
    }
}

void ESToHP(Warrior* mover) {
    if (const int shield = mover->ES) {
        mover->Battle().ForceAddES(mover, -shield);
        mover->Battle().ForceAddHP(mover, shield);
    }
}

} // namespace

void RegisterBlendedEnchantments(EffectRegistry& registry) {
    const auto add = [&](std::string id, CardsCondition condition, Reward reward) {
        registry.Equipment.AddEnchant<ActAfterConsumeCardsBuff>(std::move(id), EnchantAttrType::Blended, condition,
                                                                reward);
    };
    add("BattleCardAfter2PT", TwoOf("PT"), DrawCard);
    add("MaxESAfter2ES", TwoOf("ES"), FillShield);
    add("POWIncAfter2EN", TwoOf("EN"), Status("POWInc"));
    add("PrecautionAfter2Atk", TwoOf("ATK"), Status("Precaution"));

    add("Add30CardUsageAfter3SameCard", SameCards(3), Add30CardUsage);
    add("BlessingAfter3SameCard", SameCards(3), Status("Blessing"));
    add("ClearDebuffAfter3SameCard", SameCards(3), Kit::Cleanse);
    add("InspirationAfter3SameCard", SameCards(3), Status("Inspiration"));

    add("ARMIncAfter3DifferentCard", DifferentCards(3), Status("ARMInc"));
    add("RESIncAfter3DifferentCard", DifferentCards(3), Status("RESInc"));
    add("ConcentrationAfter3DifferentCard", DifferentCards(3), Status("Concentration"));
    add("ENToCardUsageAfter3DifferentCard", DifferentCards(3), ENToCardUsage);
    add("ESToHPAfter3DifferentCard", DifferentCards(3), ESToHP);
    add("CardUsageToENAfter4DifferentCard", DifferentCards(4), CardUsageToEN);
    // Different ones, whatever the name says.
    add("InvincibilityAfter4SameCard", DifferentCards(4), Status("Invincibility"));
}

} // namespace Quorin

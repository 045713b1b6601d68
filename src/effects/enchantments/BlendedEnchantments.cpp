// Enchantments that reward a walk for the mix of cards that it spends. None has a value.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

using CardsCondition = std::function<bool(const BattleCards& consumed)>;
using Reward = std::function<void(Warrior* mover, WalkGauges& gauges)>;

/// Whether a reward acts only through the gauges (energy, card usage, shield, health and statuses), so that a walk's
/// forecast counts it.
enum class Foreseen : bool { No, Yes };

/// Acts after the cards' own effects and before the potions'.
class ActAfterConsumeCardsBuff final : public EquipAttrBuff {
public:
    ActAfterConsumeCardsBuff(CardsCondition filter, Reward act, Foreseen foreseen)
        : CardsFilter(std::move(filter)), Act(std::move(act)), foreseen(foreseen) {}

    const CardsCondition CardsFilter;
    const Reward Act;

    void OnAttached() override {
        // One lambda serves both the real walk and its forecast, so the two cannot come to follow
        // different conditions. A mover that is dead by this point gets nothing, whatever cards it
        // spent.
        const auto reward = [this](Warrior* mover, const Path&, const BattleCards& consumed, WalkGauges& gauges) {
            if (Serves(mover) && CardsFilter(consumed) && !mover->IsDead()) Act(mover, gauges);
        };
        // Only a reward that keeps to the gauges may run in a forecast. DrawCard and Cleanse leave
        // their gauges unused and act on the battle itself, so a forecast that ran them would
        // really draw a card or cleanse the hero.
        if (foreseen == Foreseen::Yes) {
            ListenWithSim(BT().AfterCardsConsumed, BT().SimAfterCardsConsumed, reward);
        } else {
            Listen(BT().AfterCardsConsumed, reward);
        }
    }

private:
    const Foreseen foreseen;
};

// Conditions

CardsCondition TwoOf(std::string_view name) {
    return [name](const BattleCards& consumed) { return CountCards(consumed, name) >= 2; };
}

// Counts the card types that reach the given number. For three ATK and one ES, a count of 1 gives
// 2 types and a count of 3 gives 1. Both conditions below are built on this.
auto KindsWithAtLeast(int count, const BattleCards& consumed) {
    return std::ranges::count_if(BattleCard::CardTypes, [&](auto name) { return CountCards(consumed, name) >= count; });
}

// A minimum and not an exact number: four kinds also satisfy a condition that asks for three.
CardsCondition DifferentCards(int differentCardNum) {
    return [=](const BattleCards& consumed) { return KindsWithAtLeast(1, consumed) >= differentCardNum; };
}

// The result is a plain yes or no, so a walk that spends three cards of each of two types is still
// rewarded once.
CardsCondition SameCards(int sameCardNum) {
    return [=](const BattleCards& consumed) { return KindsWithAtLeast(sameCardNum, consumed) > 0; };
}

// Rewards. What does not fit into the gauge that it is poured into is lost.

Reward Status(std::string_view id) {
    return [id](Warrior* mover, WalkGauges& gauges) { gauges.GiveBuff(id, mover); };
}

void DrawCard(Warrior* mover, WalkGauges&) {
    Kit::DrawCards(mover->Battle().PVE(), 1);
}

void Cleanse(Warrior* mover, WalkGauges&) {
    Kit::Cleanse(mover);
}

void FillShield(Warrior* mover, WalkGauges& gauges) {
    // Pours in a whole maximum and not the missing part: with 20 of 80, 60 of the 80 points fit.
    gauges.AddES(mover, mover->MaxES);
}

void Add30CardUsage(Warrior*, WalkGauges& gauges) {
    gauges.AddCardUsage(30);
}

void CardUsageToEN(Warrior*, WalkGauges& gauges) {
    // The amount is read before the gauge is emptied, as it could not be read afterwards. A usage
    // of 35 is taken off as 35 and given back as 35 energy, while a usage of 0 skips both steps.
    // The two rewards below work the same way.
    if (const int usage = gauges.CardUsage()) {
        gauges.ForceAddCardUsage(-usage);
        gauges.ForceAddEN(usage);
    }
}

void ENToCardUsage(Warrior*, WalkGauges& gauges) {
    if (const int energy = gauges.Energy()) {
        gauges.ForceAddEN(-energy);
        gauges.ForceAddCardUsage(energy);
    }
}

void ESToHP(Warrior* mover, WalkGauges& gauges) {
    // The shield is read from the gauges and not from the mover, so that a forecast converts the
    // shield it has predicted up to this point.
    if (const int shield = gauges.ES(*mover)) {
        gauges.ForceAddES(mover, -shield);
        gauges.ForceAddHP(mover, shield);
    }
}

} // namespace

void RegisterBlendedEnchantments(EffectRegistry& registry) {
    // An entry that names no Foreseen stays out of the forecast. A forgotten flag thus costs the
    // player a hint, whereas a wrong Yes would let a forecast change the battle.
    const auto add = [&](std::string id, CardsCondition condition, Reward reward, Foreseen foreseen = Foreseen::No) {
        registry.Equipment.AddEnchant<ActAfterConsumeCardsBuff>(std::move(id), EnchantAttrType::Blended, condition,
                                                                reward, foreseen);
    };
    add("BattleCardAfter2PT", TwoOf("PT"), DrawCard);
    add("MaxESAfter2ES", TwoOf("ES"), FillShield, Foreseen::Yes);
    add("POWIncAfter2EN", TwoOf("EN"), Status("POWInc"), Foreseen::Yes);
    add("PrecautionAfter2Atk", TwoOf("ATK"), Status("Precaution"), Foreseen::Yes);

    add("Add30CardUsageAfter3SameCard", SameCards(3), Add30CardUsage, Foreseen::Yes);
    add("BlessingAfter3SameCard", SameCards(3), Status("Blessing"), Foreseen::Yes);
    add("ClearDebuffAfter3SameCard", SameCards(3), Cleanse);
    add("InspirationAfter3SameCard", SameCards(3), Status("Inspiration"), Foreseen::Yes);

    add("ARMIncAfter3DifferentCard", DifferentCards(3), Status("ARMInc"), Foreseen::Yes);
    add("RESIncAfter3DifferentCard", DifferentCards(3), Status("RESInc"), Foreseen::Yes);
    add("ConcentrationAfter3DifferentCard", DifferentCards(3), Status("Concentration"), Foreseen::Yes);
    add("ENToCardUsageAfter3DifferentCard", DifferentCards(3), ENToCardUsage, Foreseen::Yes);
    add("ESToHPAfter3DifferentCard", DifferentCards(3), ESToHP, Foreseen::Yes);
    // Four kinds also meet the conditions that ask for three, so a walk that sets this off sets
    // those off as well, where the team has them.
    add("CardUsageToENAfter4DifferentCard", DifferentCards(4), CardUsageToEN, Foreseen::Yes);
    // Different ones, whatever the name says.
    add("InvincibilityAfter4SameCard", DifferentCards(4), Status("Invincibility"), Foreseen::Yes);
}

} // namespace Quorin

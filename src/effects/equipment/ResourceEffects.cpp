// Equipment that works on the player's cards, energy and card usage.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

// Matches by exact name, so each card of that name in the batch is switched off, duplicates
// included. It only ever sets false, so it cannot turn a card back on that another handler has
// disabled. The cards themselves stay in `consumed`.
void Disable(std::string_view name, const BattleCards& consumed, CardsEnabled& enabled) {
    for (BattleCard* card : consumed) {
        if (card->Name == name) enabled.Set(card, false);
    }
}

// Cards

class Gen4CardsBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // The count is fixed at 4 and does not read `P0()`, unlike `CollageAddBuff`, which draws
        // at another hook.
        ListenOnTeamTurn(Battle().StartNextRoundGenCard, [this] { Kit::DrawCards(BT(), 4); });
    }
};

class CollageAddBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // The amount is read when the hook fires, not when the piece is attached.
        ListenOnTeamTurn(Battle().BeforeStartNextRound2, [this] { Kit::DrawCards(BT(), P0()); });
    }
};

/// Costs only the turn's random cards, not those that heroes bring.
class DecreaseCardBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeGenRandomCardsPerRound, [this](int team, int& num) {
            // The hook passes the team along, so the other side's count must be left alone. A
            // count of 0 or less stays as it is. With 5 cards and a `P0()` of 2, the team gets 3.
            if (team == Team && num > 0) num -= P0();
        });
    }
};

class RandToHeartBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // The hook speaks in positions within `CardTypes`, not in names, so "PT" is turned into
        // its index at compile time. If "PT" stood third, the index would be 2. Being static, it
        // can be used by the handler below without a capture.
        static constexpr int potion = std::ranges::find(BattleCard::CardTypes, "PT") - BattleCard::CardTypes.begin();
        Listen(Battle().BeforeGenRandomCards, [](int& typeIndex) { typeIndex = potion; });
    }
};

class ShieldToSwordBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // The card arrives as a reference to a pointer, so assigning it changes which card the
        // raiser of the hook goes on with. A change to a local copy would have no effect.
        Listen(BT().PrepareAddBattleCard, [this](BattleCard*& card) {
            if (card->Name == "ES") card = Battle().BCF->Create("ATK");
        });
    }
};

class CantStoreBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().PrepareBattleCardsExchange, [](int g1, int, int g2, int, std::string& cancel) {
            // Either side may be the stash, so taking a card out is refused just like putting one
            // in. Other exchanges leave `cancel` untouched, which keeps a reason set by another
            // handler.
            if (g1 == BattlePVE::StashGroup || g2 == BattlePVE::StashGroup) cancel = "CantStore";
        });
    }
};

class ENCardZeroBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // Cards can be used up in two ways, in a batch with a table of flags or one at a time with
        // a single flag. Both need a handler, or "EN" would still work by the other way.
        Listen(BT().PrepareCardsConsumed, [](Warrior*, const Path&, const BattleCards& consumed,
                                             CardsEnabled& enabled) { Disable("EN", consumed, enabled); });
        Listen(BT().PreConsumeCard, [](BattleCard* card, bool& enable) {
            if (card->Name == "EN") enable = false;
        });
    }
};

class NoMedicinalBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().PrepareCardsConsumed,
               [this](Warrior* mover, const Path&, const BattleCards& consumed, CardsEnabled& enabled) {
                   // A dead mover's potions are not disabled here. The handler below makes no such
                   // distinction.
                   if (Serves(mover) && !mover->IsDead()) Disable("PT", consumed, enabled);
               });
        // Covers the potion's effect, while the handler above covers the card itself.
        Listen(BT().BeforeGetDrugEffect, [this](Warrior* mover, bool& effect) {
            if (Serves(mover)) effect = false;
        });
    }
};

// Energy

class Gen100EnergeOnStartBuff final : public EquipAttrBuff {
public:
    // A single assignment at the moment of attaching. Nothing is subscribed, so a later change of
    // `Energy` or `MaxEnergy` is not followed.
    void OnAttached() override { BT().Energy = BT().MaxEnergy; }
};

/// Only skills give energy.
class EnergeZeroBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().PreAddEN, [](int den, Skill* costBySkill, bool& enable) {
            // Losses pass, and so do gains that come with a skill: +20 without a skill is refused,
            // while +20 with one and -20 without one go through.
            if (den > 0 && !costBySkill) enable = false;
        });
        // Keeps the estimate in line with the refusal above, so that no energy is promised that
        // would not come.
        Listen(BT().PreEstimatedIFENEnable, [](bool& enable) { enable = false; });
    }
};

class SaveEnergyBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().CalculateFireSkillCost, [this](Warrior* caster, ActiveSkill*, Percents& percents) {
            // Adds an entry to the list rather than changing a cost, so several pieces can each
            // contribute. A `P0()` of 20 adds -20.
            if (ServesHero(caster)) percents.push_back(-P0());
        });
    }
};

/// Skills cost that many percent of health instead, and leave a wound that does not heal.
class IsHpToEnergyBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().GetFireSkillCostType, [this](Warrior* caster, std::string& costType, Actions& afterCost) {
            // When the cost is already "HP", nothing more is queued. Two such pieces therefore
            // leave one wound, not two.
            if (!Serves(caster) || costType == "HP") return;
            costType = "HP";
            afterCost.push_back([this, caster] {
                // Checked when the queued action runs, not when it is queued, because paying in
                // health may have killed the caster in between.
                if (!caster->IsDead()) Battle().GiveBuff("Untreatable", caster);
            });
        });
    }
};

// Card usage

/// Gives energy at the end of a turn in which card usage rose.
class QinSoundBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().AfterAddCardUsage, [this](int dv) {
            // Falls in usage do not clear the flag, so a rise followed by an equal fall still
            // counts.
            if (dv > 0) cardDismissambled = true;
        });
        Listen(Battle().AfterActionDone, [this] {
            if (cardDismissambled) BT().AddEN(P0());
            // Cleared whether or not energy was given, so that one rise is not paid for again.
            // Rises of 1 and 2 before the same `AfterActionDone` give `P0()` once.
            cardDismissambled = false;
        });
    }

private:
    // Carries the news of a rise from the first handler to the second.
    bool cardDismissambled = false;
};

class ReduceTechBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // Negative because the list holds changes in percent: a `P0()` of 30 adds -30.
        Listen(BT().CalculateUseItemCost, [this](Percents& percents) { percents.push_back(-P0()); });
    }
};

} // namespace

// The classes above have internal linkage, so they can be reached from elsewhere only through the
// names given here. Renaming a class is harmless, but changing a string breaks whatever looks it
// up.
void RegisterResourceEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<Gen4CardsBuff>("Gen4Cards");
    equipment.AddAttr<CollageAddBuff>("CollageAdd");
    equipment.AddAttr<DecreaseCardBuff>("DecreaseCard");
    equipment.AddAttr<RandToHeartBuff>("RandToHeart");
    equipment.AddAttr<ShieldToSwordBuff>("ShieldToSword");
    equipment.AddAttr<CantStoreBuff>("CantStore");
    equipment.AddAttr<ENCardZeroBuff>("ENCardZero");
    equipment.AddAttr<NoMedicinalBuff>("NoMedicinal");
    equipment.AddAttr<Gen100EnergeOnStartBuff>("Gen100EnergeOnStart");
    equipment.AddAttr<EnergeZeroBuff>("EnergeZero");
    equipment.AddAttr<SaveEnergyBuff>("SaveEnergy");
    equipment.AddAttr<IsHpToEnergyBuff>("IsHpToEnergy");
    equipment.AddAttr<QinSoundBuff>("QinSound");
    equipment.AddAttr<ReduceTechBuff>("ReduceTech");
}

} // namespace Quorin

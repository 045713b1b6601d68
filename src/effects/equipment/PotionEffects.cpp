// What potion cards do: first the drugs, then the poisons, then the catalyzers. All act on the walker at once and add
// nothing to the round's list of effects, so other targets of the round get none of it.

#include "effects/equipment/PotionEffects.h"

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"
#include "skills/statuses/Statuses.h"

namespace Quorin {

// Turns the cards spent on a walk into one call of Act with the number of potions. A subclass that
// overrides this must still call it, or its Act is not reached.
void BattleCardDrugBuff::OnAttached() {
    const auto drink = [this](Warrior* mover, const BattleCards& consumed, CardEffects&, WalkGauges& gauges) {
        if (Serves(mover) && !mover->IsDead() && PTNum(consumed) > 0) Act(mover, PTNum(consumed), gauges);
    };
    // Asked once, on attaching, so the answer must not change later. A forecast runs the same
    // handler with other gauges, so a foreseen Act may change nothing except through them.
    if (Foreseen()) {
        ListenWithSim(BT().GetDrugEffect, BT().SimGetDrugEffect, drink);
    } else {
        Listen(BT().GetDrugEffect, drink);
    }
}

namespace {

// Drugs

class DrugEnergyBuff final : public BattleCardDrugBuff {
public:
    // Three potions with P0 at 2 give 6 energy in one step.
    void Act(Warrior*, int potions, WalkGauges& gauges) override { gauges.AddEN(potions * P0()); }

    void OnAttached() override {
        Listen(BT().EstimatedAddEN, [this](BattleCard* card, int& addEN, Warrior* walker) {
            // The estimate goes card by card, each potion adding P0, so its sum over a walk
            // matches the product in Act. Without a walker there is nobody to test and the card
            // counts.
            if (card->Name == "PT" && (!walker || WouldActOn(walker))) addEN += P0();
        });
        // Attaches the handler that really grants the energy; the listener above only estimates
        // it.
        BattleCardDrugBuff::OnAttached();
    }

protected:
    bool Foreseen() const override { return true; }

private:
    /// A walker whose potions are refused gets no energy from them either.
    bool WouldActOn(Warrior* walker) {
        // The first two tests mirror those of the drinking handler, so that the estimate and the
        // real gain agree. The veto is asked last, for a living walker of the team.
        return Serves(walker) && !walker->IsDead() && Allows(BT().BeforeGetDrugEffect, walker);
    }
};

class DrugFixedHPBuff final : public BattleCardDrugBuff {
public:
    void Act(Warrior* mover, int potions, WalkGauges& gauges) override { gauges.AddHP(mover, potions * P0()); }

protected:
    bool Foreseen() const override { return true; }
};

class DrugScaleHPBuff final : public BattleCardDrugBuff {
public:
    void Act(Warrior* mover, int potions, WalkGauges& gauges) override {
        // A percentage that DrugScaleHPMultBuff can raise, fetched anew for each walk.
        const int strength = BT().PrepareDrugScaleHP();
        // P0 and strength are both percentages, hence 10000. With MaxHP 200, two potions, P0 at 10
        // and strength 150, the heal is 600000 / 10000 = 60. Dividing last means that rounding
        // down happens once.
        gauges.AddHP(mover, mover->MaxHP * potions * P0() * strength / 10000);
    }

protected:
    bool Foreseen() const override { return true; }
};

class DrugScaleHPMultBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // Adds to the percentage that DrugScaleHPBuff reads, so two pieces of 50 raise it by 100.
        // The event carries no unit, so the bonus does not depend on who drinks. By itself this
        // heals nobody.
        Listen(BT().Action_PrepareDrugScaleHP, [this](int& mult) { mult += P0(); });
    }
};

// Poisons

/// One status for the walk, however many potions it spends.
class BattleCardPoisonBuff final : public EquipAttrBuff {
public:
    // The view does not own its text, so the caller must pass something that outlives the buff,
    // such as the literals used at registration.
    explicit BattleCardPoisonBuff(std::string_view status) : status(status) {}

    void OnAttached() override {
        const auto poison = [this](Warrior* mover, const BattleCards& consumed, CardEffects&, WalkGauges& gauges) {
            // The count is merely compared with zero, so one potion and five give the same single
            // status. Going through the gauges lets the forecast run this very handler.
            if (Serves(mover) && !mover->IsDead() && CountCards(consumed, "PT") > 0) gauges.GiveBuff(status, mover);
        };
        ListenWithSim(BT().GetPoisonEffect, BT().SimGetPoisonEffect, poison);
    }

private:
    const std::string_view status;
};

// Catalyzers

/// Acts once for a walk that spends enough potions, even if the walker has not survived it.
class BattleCardCatalyzerBuff : public EquipAttrBuff {
public:
    // The threshold is a minimum: with 2, a walk that spends two, three or five potions sets the
    // effect off once.
    explicit BattleCardCatalyzerBuff(int triggerNum) : TriggerNum(triggerNum) {}

    const int TriggerNum;

    // The walker may be dead by now. An override that must spare the fallen has to check that
    // itself.
    virtual void Act(Warrior* mover, WalkGauges& gauges) = 0;

    void OnAttached() override {
        Listen(BT().GetCatalyzerEffect,
               [this](Warrior* mover, const BattleCards& consumed, CardEffects&, WalkGauges& gauges) {
                   if (!Triggered(mover, consumed)) return;
                   // Told to the observer before the effect itself. The forecast handler below
                   // leaves this out, so previewing a walk announces nothing.
                   Battle().Observer->CatalystTriggered();
                   Act(mover, gauges);
               });
        if (Foreseen()) {
            // A separate handler, not a shared one, because the two differ in that announcement.
            // Effects that work outside the gauges are not attached here and stay out of the
            // forecast.
            ListenToSim(BT().SimGetCatalyzerEffect,
                        [this](Warrior* mover, const BattleCards& consumed, CardEffects&, WalkGauges& gauges) {
                            if (Triggered(mover, consumed)) Act(mover, gauges);
                        });
        }
    }

protected:
    /// Whether `Act` changes nothing but the gauges, so that a walk's forecast counts it.
    virtual bool Foreseen() const { return false; }

private:
    bool Triggered(Warrior* mover, const BattleCards& consumed) {
        // Unlike the tests for drugs and poisons, this one does not ask whether the walker is
        // alive.
        return Serves(mover) && CountCards(consumed, "PT") >= TriggerNum;
    }
};

class CtlzStatusBuff final : public BattleCardCatalyzerBuff {
public:
    CtlzStatusBuff(int triggerNum, std::string_view status) : BattleCardCatalyzerBuff(triggerNum), status(status) {}

    void Act(Warrior* mover, WalkGauges& gauges) override { gauges.GiveBuff(status, mover); }

protected:
    bool Foreseen() const override { return true; }

private:
    const std::string_view status;
};

/// Cures the status or a stacking variant of it, whichever came first.
template <class Status>
class CtlzCureBuff final : public BattleCardCatalyzerBuff {
public:
    using BattleCardCatalyzerBuff::BattleCardCatalyzerBuff;

    void Act(Warrior* mover, WalkGauges&) override {
        // Without the status the lookup gives null and nothing happens. The removal acts on the
        // battle directly, not on the gauges, which is why Foreseen keeps its default of false.
        if (Status* status = mover->GetBuffSkill<Status>()) Battle().RemoveBuff(status);
    }
};

class CtlzClrDebuffBuff final : public BattleCardCatalyzerBuff {
public:
    using BattleCardCatalyzerBuff::BattleCardCatalyzerBuff;
    // Cleansing changes the unit itself and bypasses the gauges, so this too must stay unforeseen.
    void Act(Warrior* mover, WalkGauges&) override { Kit::Cleanse(mover); }
};

class CtlzAddENBuff final : public BattleCardCatalyzerBuff {
public:
    using BattleCardCatalyzerBuff::BattleCardCatalyzerBuff;
    // A single grant of P0, not multiplied by the potions as in DrugEnergyBuff. Energy does not
    // belong to the walker, so its death does not matter.
    void Act(Warrior*, WalkGauges& gauges) override { gauges.AddEN(P0()); }

protected:
    bool Foreseen() const override { return true; }
};

class CtlzAddHPBuff final : public BattleCardCatalyzerBuff {
public:
    using BattleCardCatalyzerBuff::BattleCardCatalyzerBuff;

    void Act(Warrior* mover, WalkGauges& gauges) override {
        // A walker can reach this point dead, and a heal must not touch the fallen.
        if (!mover->IsDead()) gauges.AddHP(mover, P0());
    }

protected:
    bool Foreseen() const override { return true; }
};

class CtlzAddARMIncRESIncBuff final : public BattleCardCatalyzerBuff {
public:
    using BattleCardCatalyzerBuff::BattleCardCatalyzerBuff;

    void Act(Warrior* mover, WalkGauges& gauges) override {
        // One check covers both statuses, so the walker gets the pair or neither.
        if (mover->IsDead()) return;
        gauges.GiveBuff("ARMInc", mover);
        gauges.GiveBuff("RESInc", mover);
    }

protected:
    bool Foreseen() const override { return true; }
};

} // namespace

void RegisterPotionEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<DrugEnergyBuff>("DrugEnergy");
    equipment.AddAttr<DrugFixedHPBuff>("DrugFixedHP");
    equipment.AddAttr<DrugScaleHPBuff>("DrugScaleHP");
    equipment.AddAttr<DrugScaleHPMultBuff>("DrugScaleHPMult");

    // The second argument is the ID of the status to give, which can differ from what the
    // registered name suggests.
    equipment.AddAttr<BattleCardPoisonBuff>("ToxicInjury", "Untreatable");
    equipment.AddAttr<BattleCardPoisonBuff>("ToxicPoison", "Poisoning");
    equipment.AddAttr<BattleCardPoisonBuff>("ToxicSleep", "SleepAfterActionDone");
    equipment.AddAttr<BattleCardPoisonBuff>("ToxicWeak", "Exhaust");

    // The number is the count of potions needed. Each piece judges it alone, so a walk that spends
    // three sets off both the entries for 2 and those for 3 that the team has.
    equipment.AddAttr<CtlzAddENBuff>("Ctlz2AddEN", 2);
    equipment.AddAttr<CtlzAddHPBuff>("Ctlz2AddHP", 2);
    equipment.AddAttr<CtlzCureBuff<Bleeding>>("Ctlz2ClrBleed", 2);
    equipment.AddAttr<CtlzCureBuff<Burning>>("Ctlz2ClrBurn", 2);
    equipment.AddAttr<CtlzCureBuff<Untreatable>>("Ctlz2ClrInjury", 2);
    equipment.AddAttr<CtlzCureBuff<Poisoning>>("Ctlz2ClrPoison", 2);
    equipment.AddAttr<CtlzClrDebuffBuff>("Ctlz2ClrDebuff", 2);
    equipment.AddAttr<CtlzClrDebuffBuff>("Ctlz3ClrDebuff", 3);
    // The same class and status can appear under several names that differ only in their
    // threshold, as ARMInc does here with 2 and further down with 3.
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2ArmUp", 2, "ARMInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2AtkUp", 2, "ATKInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2PowUp", 2, "POWInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2Prevent", 2, "Precaution");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2Recove", 2, "Regeneration");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz2ResUp", 2, "RESInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3ArmUp", 3, "ARMInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3AtkUp", 3, "ATKInc");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3Exceting", 3, "Inspiration");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3Focus", 3, "Concentration");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3Prevent", 3, "Precaution");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz3ResUp", 3, "RESInc");
    // Gives two statuses at once, which CtlzStatusBuff cannot do with its single ID.
    equipment.AddAttr<CtlzAddARMIncRESIncBuff>("Ctlz4AddARMIncRESInc", 4);
    equipment.AddAttr<CtlzStatusBuff>("Ctlz4Exceting", 4, "Inspiration");
    equipment.AddAttr<CtlzStatusBuff>("Ctlz4Focus", 4, "Concentration");
    // A whole hand, whatever the name says.
    equipment.AddAttr<CtlzStatusBuff>("Ctlz4Invince", 8, "Invincibility");
}

} // namespace Quorin

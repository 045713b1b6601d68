// Equipment that refuses, changes or hands out statuses.

#include "effects/equipment/StatusEffects.h"

#include "battle/Effect.h"

namespace Quorin {

void EquipImmuneBuff::OnAttached() {
    // One handler serves both the real hook and its Sim twin, so a simulated walk reaches the same
    // verdict as the battle. It only ever sets `cancel`, so another handler's refusal stands.
    const auto refuse = [this](Buff* buff, Warrior* owner, bool& cancel) {
        if (ServesHero(owner) && buff->ID == ImmuneBuffID) cancel = true;
    };
    ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, refuse);
}

namespace {

/// What is neither good nor bad, such as a mark or a form, still gets through.
class NoBuffBuff : public EquipAttrBuff {
public:
    // Both flags are read each time a status arrives, not on attaching, so a subclass can choose
    // what to refuse by setting them in its constructor.
    bool NoBuff = true;
    bool NoDebuff = true;

    void OnAttached() override {
        const auto refuse = [this](Buff* buff, Warrior* owner, bool& cancel) {
            const auto* status = As<ISkillBuffOrDebuff>(buff);
            // A status without `ISkillBuffOrDebuff` gives null and is let through. Otherwise its
            // own `Debuff` picks the flag: with `NoBuff` false and `NoDebuff` true, a debuff is
            // cancelled and a buff passes.
            if (status && ServesHero(owner) && (status->Debuff ? NoDebuff : NoBuff)) cancel = true;
        };
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, refuse);
    }
};

class NoDebuffBuff final : public NoBuffBuff {
public:
    NoDebuffBuff() { NoBuff = false; }
};

/// Swaps a status that the heroes inflict, after the target's immunity to the first has had its say.
class ChangeBuffOnAddBuff final : public EquipAttrBuff {
public:
    // The views do not own their text, so it must outlive this object. The registration passes
    // string literals, which do.
    ChangeBuffOnAddBuff(std::string_view from, std::string_view to) : changeID(from), changeToID(to) {}

    void OnAttached() override {
        Listen(Battle().ReadyAddBuff, [this](Buff*& buff, Warrior* by) {
            // `by` is the one who inflicts the status, not the one who receives it. The
            // replacement is created for the same owner, so the target does not change.
            if (buff->ID == changeID && ServesHero(by)) buff = Battle().Create(changeToID, buff->Owner);
        });
    }

private:
    const std::string_view changeID;
    const std::string_view changeToID;
};

// A debuff that does not stack has no layers to fill and is left alone.
void FillLayersOfDebuff(Buff* buff) {
    if (auto* layered = As<ISkillWithOverlays>(buff); layered && SkillEx::IsDebuff(buff))
        layered->SetLayers(layered->MaxOverlays);
}

class CastDebuffLayerMaxBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAddBuff, [this](Buff* buff, Warrior* by) {
            // Looks at the giver, where `GetDebuffLayerMaxBuff` looks at the receiver.
            if (ServesHero(by)) FillLayersOfDebuff(buff);
        });
    }
};

class GetDebuffLayerMaxBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAddBuff, [this](Buff* buff) {
            // Works whoever gave the status, the hero included.
            if (ServesHero(buff->Owner)) FillLayersOfDebuff(buff);
        });
    }
};

class DebuffSHDBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterAddBuff, [this](Buff* buff) {
            // Wraps the real battle in the gauge interface, so that `Shield` can serve both the
            // battle and the simulation, which brings gauges of its own.
            BattleGauges gauges(BT());
            Shield(buff, gauges);
        });
        ListenToSim(BT().SimAfterAddBuff, [this](Buff* buff, Warrior*, WalkGauges& gauges) { Shield(buff, gauges); });
    }

private:
    void Shield(Buff* buff, WalkGauges& gauges) {
        Warrior* owner = buff->Owner;
        // Multiplies before dividing, so that an integer percentage is not lost: a `MaxES` of 200
        // and a `P0()` of 15 give 30.
        if (ServesHero(owner) && SkillEx::IsDebuff(buff)) gauges.AddES(owner, owner->MaxES * P0() / 100);
    }
};

class SkillMagicUpBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().AfterFireSkill, &SkillMagicUpBuff::Empower);
        Listen(BT().AfterFireSkillAt, &SkillMagicUpBuff::Empower);
        // An armed pattern counts when it strikes.
        Listen(BT().AfterWhenPatternMatched, [this](PatternSkill* skill) {
            // Without this test, a pattern with an attack target would also be rewarded at the
            // match, before its blow.
            if (!Is<PatternSkillWithAttackTarget>(skill)) Empower(skill->Owner);
        });
        Listen(BT().AfterPatternSkillFired, [this](PatternSkill* skill) { Empower(skill->Owner); });
    }

private:
    void Empower(Warrior* caster) {
        // The caster may have died by the time its skill is over, hence the check for a living
        // hero.
        if (ServesLivingHero(caster)) Battle().GiveBuff("POWInc", caster, caster);
    }
};

} // namespace

// Arguments after the name go to the constructor. `NoBleed` refuses the ID "Bleeding" alone, so
// "MysticSword" is not covered by it.
void RegisterStatusEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<EquipImmuneBuff>("NoBleed", "Bleeding");
    equipment.AddAttr<EquipImmuneBuff>("NoBurn", "Burning");
    equipment.AddAttr<EquipImmuneBuff>("NoFreeze", "Freeze");
    equipment.AddAttr<EquipImmuneBuff>("NoPoison", "Poisoning");
    equipment.AddAttr<NoBuffBuff>("NoBuff");
    equipment.AddAttr<NoDebuffBuff>("NoDebuff");
    equipment.AddAttr<ChangeBuffOnAddBuff>("IsFrogPoison", "Poisoning", "FrogPoison");
    equipment.AddAttr<ChangeBuffOnAddBuff>("IsMysticSword", "Bleeding", "MysticSword");
    equipment.AddAttr<CastDebuffLayerMaxBuff>("CastDebuffLayerMax");
    equipment.AddAttr<GetDebuffLayerMaxBuff>("GetDebuffLayerMax");
    equipment.AddAttr<DebuffSHDBuff>("DebuffSHD");
    equipment.AddAttr<SkillMagicUpBuff>("SkillMagicUp");
}

} // namespace Quorin

// Equipment that decides whether a hit is critical, and what that is worth.

#include "battle/Effect.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// The heroes' attacks are critical on a main target that passes the filter.
class CritToTarget : public EquipAttrBuff {
public:
    // Asked about the main target only, after the attacker has been accepted, so an override needs
    // to judge nothing but the target's state.
    virtual bool TargetFilter(const Warrior* target) const = 0;

    void OnAttached() override {
        Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
            // The main target can be null, so that test has to come before the filter, which
            // receives main->Target.
            if (ServesLivingHero(atker.Attacker) && main && TargetFilter(main->Target)) {
                Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
            }
        });
    }
};

/// The stacking variants of a status count as that status.
template <class Status>
class CritToTargetBuff final : public CritToTarget {
public:
    // The lookup yields a pointer, and null, meaning that the target lacks the status, becomes
    // false.
    bool TargetFilter(const Warrior* target) const override { return target->GetBuffSkill<Status>(); }
};

class ControlCritBuff final : public CritToTarget {
public:
    bool TargetFilter(const Warrior* target) const override { return target->IsControled(); }
};

// Works from the defending side: a hit on a served hero becomes critical whoever strikes. It skips
// an attacker who already carries the flag for the whole attack.
class AttackedCritBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
            if (ServesHero(UnitOf(main)) && !atker.Has(Flag::CriticalAttack)) {
                Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
            }
        });
    }
};

class RaidCritBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttackThenAssaultAttackCheck,
               [this](AttackerWrap& atker, TargetWrap* main, Skill*, bool isAssault) {
                   // The event is raised for ordinary attacks as well, and only its last argument
                   // tells an assault apart.
                   if (isAssault && ServesHero(atker.Attacker)) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
               });
    }
};

class RiskCritBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (!ServesHero(atker.Attacker) || !main || main->Has(Flag::CriticalAttack)) return;
            // Health is judged as the attack begins, so a hero who drops low later gains nothing
            // for this attack. A target already flagged has returned above and is not flagged
            // twice.
            if (Battle().LowLife(atker.Attacker)) Battle().AddFlag(atker, main, true, Flag::CriticalAttack);
        });
    }
};

class NotCritScaleBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageAddFlags, [this](AttackerWrap& atker, TargetWrap& hit) {
            // The check takes both wraps because the flag can sit on the attacker or on a single
            // target. With P0 at 30, a hit without it gets an entry of -30.
            if (ServesHero(atker.Attacker) && !IsCritical(atker, hit)) hit.Multis.push_back(-P0());
        });
    }
};

/// The hit stays critical for whatever asks; only the bonus is lost.
class CritLockBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterCalculateDamageCrit, [this](AttackerWrap& atker, TargetWrap&, int& crit) {
            // The bonus arrives by reference, already computed. The flags are left as they are, so
            // NotCritScaleBuff does not penalise such a hit.
            if (ServesHero(atker.Attacker)) crit = 0;
        });
    }
};

} // namespace

// CritToTarget is abstract and has no entry of its own. A further status needs just another
// instance of the template here.
void RegisterCritEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<CritToTargetBuff<Bleeding>>("BleedCrit");
    equipment.AddAttr<CritToTargetBuff<Burning>>("BurningCrit");
    equipment.AddAttr<CritToTargetBuff<Poisoning>>("PoisonCrit");
    equipment.AddAttr<ControlCritBuff>("ControlCrit");
    equipment.AddAttr<AttackedCritBuff>("AttackedCrit");
    equipment.AddAttr<RaidCritBuff>("RaidCrit");
    equipment.AddAttr<RiskCritBuff>("RiskCrit");
    equipment.AddAttr<NotCritScaleBuff>("NotCritScale");
    equipment.AddAttr<CritLockBuff>("CritLock");
}

} // namespace Quorin

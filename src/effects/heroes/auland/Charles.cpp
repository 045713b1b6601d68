/*
 * Hands out ArcaneWeapon statuses, directly at the turn start and indirectly through marks on
 * struck targets. WeaponEnhancement picks the receivers and sets the weapon damage; ArcaneSurge
 * asks it for that same damage when it marks a target. Both inherit WeaponRunes, and WeaponRune
 * writes its flag into both, so that a weapon follows the same rules whichever way it is earned.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/AttackBuffs.h"
#include "skills/statuses/Marks.h"

namespace Quorin {
namespace {

/// What two of the runes change in the weapons of both the passive and the skill.
struct WeaponRunes {
    /// Also doubles the weapon's damage.
    bool OnlyAddBuff2Charles = false;
    bool ArcaneWeaponChaosDamage = false;
};

/// Arms the owner and its neighbours as their turn starts.
class WeaponEnhancement final : public BuffWithOwner, public ISkillWithAXY, public WeaponRunes {
public:
    using BuffWithOwner::BuffWithOwner;

    bool IgnoreRange = false;

    int WeaponDamage() const { return Calculation::CalcBasicAttackByAXY(Owner, this); }

    void OnAttached() override { ListenOnOwnTurn(Battle().BeforeStartNextRound2, &WeaponEnhancement::HandOutWeapons); }

private:
    Warriors Receivers() const {
        // The order of the tests matters: the owner-only rune wins even when IgnoreRange is set as
        // well.
        if (OnlyAddBuff2Charles) return {Owner};
        if (IgnoreRange) return Owner->GetTeamMembers(true);
        return Owner->GetAround(1, Owner->IsTeammate(), true);
    }

    void HandOutWeapons() {
        // A controlled owner arms nobody this turn, and the passive's effect is not announced
        // either.
        if (Owner->IsControled()) return;
        const Warriors receivers = WarriorEx::SortWarrior(Receivers());
        BT().PassiveSkillEffect(this);
        for (Warrior* unit : receivers) {
            auto* weapon = Battle().Create<ArcaneWeapon>("ArcaneWeapon", unit);
            // The weapon is filled in completely before AddBuff attaches it. Its damage comes from
            // the owner's numbers, not from those of the unit that carries it.
            weapon->DamageNum = WeaponDamage();
            if (ArcaneWeaponChaosDamage) weapon->DamageType = Damage::Chaos;
            if (OnlyAddBuff2Charles) weapon->DoubleEffect();
            Battle().AddBuff(weapon, Owner);
        }
    }
};

/// Marks those it hits, so that whoever hits them next is armed as by the owner's passive.
class ArcaneSurge final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Magic>, public WeaponRunes {
public:
    explicit ArcaneSurge(Warrior* owner) : PatternStrike(owner, {"ATK", "ATK", "EN"}) {}

    bool MarkTarget = true;

    void ArcaneMutation(bool on) {
        // The rune trades the marks for chaos damage, hence the inverted flag; switching it off
        // brings back both the marks and magic damage.
        MarkTarget = !on;
        DamageType = on ? Damage::Chaos : Damage::Magic;
    }

    void OnAttached() override {
        Listen(Battle().AfterAttack, &ArcaneSurge::OnAfterAttack);
        PatternStrike::OnAttached();
    }

private:
    void OnAfterAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        // Marks need a living owner and a main target that survived the blow. If the main target
        // is dead, the additional ones are not marked either.
        if (Owner->IsDead() || !IsBlowOf(this, atker, skill) || !MarkTarget || !IsAlive(UnitOf(main))) return;
        Warriors struck{main->Target};
        for (const TargetWrap& hit : additional) struck.push_back(hit.Target);
        for (Warrior* unit : WarriorEx::SortWarrior(struck)) Mark(unit);
    }

    void Mark(Warrior* unit) {
        const auto* passive = Owner->GetBuffSkill<WeaponEnhancement>();
        auto* mark = Battle().Create<ArcaneMark>("ArcaneMark", unit);
        // An owner without the passive can still mark, but the mark then carries a weapon damage
        // of 0.
        mark->ArcaneWeaponDamage = passive ? passive->WeaponDamage() : 0;
        mark->ArcaneWeaponChaosDamage = ArcaneWeaponChaosDamage;
        mark->OnlyAddBuff2Charles = OnlyAddBuff2Charles;
        Battle().AddBuff(mark, Owner);
    }
};

class WeaponRune final : public Rune {
public:
    // Takes a pointer to a member of the shared base, so one rune class serves either flag and can
    // apply it to two unrelated skills.
    WeaponRune(int slotIndex, bool WeaponRunes::*field) : Rune(slotIndex), field(field) {}

    void OnPreparingBattle() override { Set(true); }
    void OnUndoEffect() override { Set(false); }

private:
    void Set(bool on) const {
        // The two skills hold separate copies of the flag. Setting just one would make weapons
        // from marks differ from those given at the turn start.
        OwnersSkill<ArcaneSurge>().*field = on;
        OwnersSkill<WeaponEnhancement>().*field = on;
    }

    bool WeaponRunes::*field;
};

} // namespace

void RegisterCharles(EffectRegistry& registry) {
    registry.Skills.Add<WeaponEnhancement>("WeaponEnhancement");
    registry.Skills.Add<ArcaneSurge>("ArcaneSurge");

    RuneRegistry& runes = registry.Runes;
    runes.Add<WeaponRune>("ArcaneInfusion", 0, &WeaponRunes::OnlyAddBuff2Charles);
    runes.Switch("ArcaneMutation", 1, &ArcaneSurge::ArcaneMutation);
    runes.Add<WeaponRune>("BloodEnhancement", 2, &WeaponRunes::ArcaneWeaponChaosDamage);
    runes.Switch("GiantAnvi", 3, &WeaponEnhancement::IgnoreRange);
}

} // namespace Quorin

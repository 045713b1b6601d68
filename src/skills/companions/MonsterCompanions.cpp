// The side effects of monsters' skills.

#include "battle/Effect.h"
#include "framework/random/Picks.h"
#include "skills/companions/TalonStrikeBuff.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// Puts a status on those who survive the skill.
class Affliction final : public BuffWithOwnerByActiveSkill {
public:
    /// `Spread` reaches the additional targets only when the skill struck a main target.
    enum Reach { Main = 1, Additional = 2, All = Main | Additional, NeedsMain = 4, Spread = All | NeedsMain };

    Affliction(Warrior* owner, std::string_view status, Reach reach)
        : BuffWithOwnerByActiveSkill(owner), status(status), reach(reach) {}

    void OnAttached() override { Listen(Battle().AttackEffectAddBuff, &Affliction::OnAttackEffectAddBuff); }

private:
    void OnAttackEffectAddBuff(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        // The null test matters when RelyOn is null as well: an attack without a skill would
        // otherwise match it.
        if (atker.Attacker != Owner || !skill || skill != RelyOn) return;
        // NeedsMain is a condition rather than a target. Without a main target Spread (7) stops
        // here, while All (3) still goes on to the additional ones.
        if ((reach & NeedsMain) && !main) return;
        if (reach & Main) Afflict(UnitOf(main));
        if (!(reach & Additional)) return;
        for (const TargetWrap& hit : additional) Afflict(hit.Target);
    }

    // The check is made for each target separately, so one death does not spare the others.
    void Afflict(Warrior* unit) {
        if (IsAlive(unit)) Battle().GiveBuff(status, unit, Owner);
    }

    // A view, not a copy: the text must outlive the buff, as the literals given at registration
    // do.
    std::string_view status;
    Reach reach;
};

/// Stuns whoever has no room to be knocked back.
class WingStrikeBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().KnockBackCancelled, [this](Warrior* unit, const Warrior* by, const Skill* skill) {
            // Both owner and skill must match, so a knock-back by another unit or by another skill
            // of the owner stuns nobody.
            if (by == Owner && skill == RelyOn && IsAlive(unit)) Battle().GiveBuff("Stun", unit, Owner);
        });
    }
};

/// Makes any attack of the owner critical on marked units, so it also serves as a passive by itself.
class HuntingBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().AfterAttackTargetEnsure, [this](AttackerWrap& atker, TargetWrap* main, TargetSpan additional) {
            // The skill is deliberately not compared with RelyOn, which is what lets the buff work
            // for every attack.
            if (atker.Attacker != Owner) return;
            if (main) FlagIfMarked(atker, *main);
            for (TargetWrap& hit : additional) FlagIfMarked(atker, hit);
        });
    }

private:
    void FlagIfMarked(AttackerWrap& atker, TargetWrap& hit) {
        if (hit.Target->GetBuffByID("HuntingMark")) Battle().FlagTarget(atker, hit, Flag::CriticalAttack);
    }
};

// Makes its skill critical on targets that are Burning and leaves the other targets of the same
// cast as they are.
class ExplosionBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override { Listen(Battle().AfterAttackTargetEnsure, &ExplosionBuff::FlagTheBurning); }

private:
    void FlagTheBurning(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        // Acts only on an attack that has no main target. The owner is not compared; the skill
        // alone identifies the attack.
        if (main || skill != RelyOn) return;
        for (TargetWrap& hit : additional) {
            if (hit.Target->GetBuffByID("Burning")) Battle().FlagTarget(atker, hit, Flag::CriticalAttack);
        }
    }
};

/// Every single-target attack of the owner splashes in full, not only its skill.
class CleaveBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetList& additional) {
            // The 100 is the splash's share in percent, so the additional targets take the full
            // blow.
            if (atker.Attacker == Owner) Tactics::Splash(atker, main, additional, 100);
        });
    }
};

/// The hog is eaten, not killed: no death hook hears of it.
class FeastBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        // The two hooks enclose one cast: Eat removes the hog before the skill fires and records
        // it in `fed`, and Digest heals afterwards if it did.
        Listen(BT().BeforeFireSkill, &FeastBuff::Eat);
        Listen(BT().AfterFireSkill, &FeastBuff::Digest);
    }

private:
    void Eat(Warrior* caster, ActiveSkill* skill) {
        if (caster != Owner || skill != RelyOn) return;
        // The choice draws on the battle's own random source, so it takes part in that sequence.
        // The result is null when there is no hog.
        Warrior* hog = FC::GetRandomOne(Map().GetByType<Warrior>("ThornedHog"), Battle().SRand);
        // Set anew at each cast, so a hog eaten earlier cannot pay for a later heal.
        fed = hog != nullptr;
        if (fed) Battle().RemoveWarrior(hog);
    }

    void Digest(Warrior* caster, ActiveSkill* skill) {
        // Integer division rounds down: a MaxHP of 90 heals 2250 / 100 = 22.
        if (caster == Owner && skill == RelyOn && fed) Battle().AddHP(Owner, Owner->MaxHP * 25 / 100);
    }

    bool fed = false;
};

} // namespace

void TalonStrikeBuff::OnAttached() {
    Listen(Battle().AfterAfterAttack, &TalonStrikeBuff::OnAfterAttack);
}

void TalonStrikeBuff::OnAfterAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill, bool isAssault) {
    // One blow per cast, and only after an assault with the buff's own skill. The survivor test
    // must come before `main` is dereferenced below.
    if (Triggered || !isAssault || skill != RelyOn || !IsAlive(UnitOf(main))) return;
    // Set before the attack, not after: the second blow carries the same skill and may reach this
    // handler again, which would otherwise start another one.
    Triggered = true;
    // The blow repeats the first one's target and coordinates, and IgnoreAttackRange keeps
    // distance from preventing it.
    Battle().Attack(atker.Attacker, main->Target, main->TarX, main->TarY, skill, std::nullopt,
                    {Flag::IgnoreAttackRange, Flag::ExtraAttack});
}

void RegisterMonsterCompanions(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    // The status and the reach are all that differ between these skills. Additional leaves a main
    // target without the status, and Main does the same for those around it.
    skills.Add<Affliction>("VenomBuff", "Poisoning", Affliction::Additional);
    skills.Add<Affliction>("FireBreathLionBuff", "Burning", Affliction::Spread);
    skills.Add<Affliction>("DeadHowlingBuff", "Exhaust", Affliction::All);
    skills.Add<Affliction>("EarthquakeBossBuff", "Stun", Affliction::Additional);
    skills.Add<Affliction>("BlackFogBuff", "Blind", Affliction::Additional);
    skills.Add<Affliction>("TentacleBashBuff", "Stun", Affliction::Main);
    skills.Add<Affliction>("IceSpearBuff", "Bleeding", Affliction::Main);
    skills.Add<Affliction>("RipperBuff", "Bleeding", Affliction::Main);
    skills.Add<WingStrikeBuff>("WingStrikeBuff");
    skills.Add<HuntingBuff>("HuntingBuff");
    skills.Add<ExplosionBuff>("ExplosionBuff");
    skills.Add<CleaveBuff>("CleaveBuff");
    skills.Add<TalonStrikeBuff>("TalonStrikeBuff");
    skills.Add<FeastBuff>("FeastBuff");
}

} // namespace Quorin

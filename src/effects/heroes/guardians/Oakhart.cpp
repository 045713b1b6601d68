/*
 * Gives a hero a passive that answers harm with regeneration, and a pattern skill that ties its
 * team-mates to it. A matched pattern puts an `Intergrowth` on each team-mate, and the two damage
 * handlers look for that status to halve what its bearer takes. The owner's part depends on
 * `damageGetPercent`, and blows and damage over time reach it by separate paths.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/Marks.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// The owner regenerates whenever it is hurt or given a debuff.
class Nourishment final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void WildGrowth(bool on) { Kit::Toggle(Battle().AfterActionDone, this, &Nourishment::OnAfterActDone, on); }

    void OnAttached() override {
        Listen(Battle().AfterAddBuff, [this](Buff* buff) {
            if (buff->Owner == Owner && SkillEx::IsDebuff(buff)) AddRegenration();
        });
        Listen(Battle().AfterDamaged, [this](AttackerWrap*, TargetWrap& hit) {
            // A hit that kills the owner brings no regeneration.
            if (hit.Target == Owner && IsAlive(Owner)) AddRegenration();
        });
    }

private:
    void AddRegenration() { Battle().GiveBuff("Regeneration", Owner, Owner); }

    void OnAfterActDone(int team) {
        const auto* regeneration = Owner->GetBuffSkill<Regeneration>();
        // Two layers do nothing; from the third on, the enemies beside the owner bleed after its
        // team's action.
        if (team != Owner->Team || !regeneration || regeneration->Layers() < 3) return;
        Kit::GiveBuffs({"Bleeding"}, WarriorEx::SortWarrior(Owner->GetAround(1, Owner->IsEnemy())), Owner);
    }
};

/// Shares the owner's helpful statuses with its team-mates, and takes half of their damage on itself.
class Symbiosis final : public PatternSkill, public ISkillWithoutAttack {
public:
    using PatternSkill::PatternSkill;

    bool FastProtection = false;
    /// The share that reaches the owner. The linked take half whatever it is.
    int damageGetPercent = 50;

    void Shares(bool on) {
        // With this rune a matched pattern does nothing. The statuses are shared before each of
        // the team's rounds instead, and no new links are made.
        banUseSysbiosis = on;
        Kit::Toggle(Battle().BeforeStartNextRound2, this, &Symbiosis::OnBeforeNextRound, on);
    }

    CardPattern CardsPattern() const override {
        // The short pattern is paid for in `WhenPatternMatched`, which then links the team-mates
        // without sharing statuses.
        return FastProtection ? CardPattern{"ES", "PT"} : CardPattern{"ES", "PT", "ES", "PT"};
    }

    void OnAttached() override {
        Listen(Battle().DamageTrans, &Symbiosis::DamageTrans);
        Listen(Battle().DotDamageTrans, &Symbiosis::DotDamageTrans);
        PatternSkill::OnAttached();
    }

    void WhenPatternMatched() override {
        if (banUseSysbiosis) return;
        if (!FastProtection) ShareBuffToHero();
        for (Warrior* mate : Mates()) {
            auto* link = Battle().Create<Intergrowth>("Intergrowth", mate);
            Battle().AddBuff(link, Owner);
            link->byWarrior = Owner;
            // Copied at the moment of the match. The damage handlers here read `damageGetPercent`
            // itself, so a later change of the rune reaches them but not this copy.
            link->damagePercent = damageGetPercent;
        }
    }

private:
    Warriors Mates() const { return WarriorEx::SortWarrior(Owner->GetTeamMembers(false)); }

    void ShareBuffToHero() {
        // Only the ID is handed on, so the team-mates get a fresh status, without the layers or
        // the remaining time of the owner's.
        for (const Buff* status : Kit::HelpfulStatuses(Owner)) Kit::GiveBuffs({status->ID}, Mates(), Owner);
    }

    void OnBeforeNextRound(int team) {
        if (team == Owner->Team) ShareBuffToHero();
    }

    /// The owner's share is worked out as a blow of its own, against the owner's defences.
    void DamageTrans(std::optional<TargetWrap>& transfer, TargetWrap& hit, AttackerWrap& atker, Skill* skill,
                     Damage damageType, int damageValue, int reduceSum, bool isAttack) {
        transfer.reset();
        if (!hit.Target || hit.Target == Owner || Owner->IsDead() || !hit.Target->GetBuffSkill<Intergrowth>()) return;
        // An owner with nothing left to lose takes no share, and the linked unit keeps its full
        // damage: 30 health, 20 shield and a `reduceSum` of -50 add up to 0.
        if (reduceSum + Owner->HP + Owner->ES <= 0) return;
        // Halved before the share is looked at, so that a share of 0 still protects the linked
        // unit.
        for (const Damage type : DamageTypes) hit.Damages.TrueDamage[type] /= 2;
        if (damageGetPercent == 0) return;

        TargetWrap& share = transfer.emplace(Owner->AsTarget());
        // A share of 50 becomes a modifier of -50; 100 would change nothing.
        share.AddMultis.push_back(damageGetPercent - 100);
        if (skill || damageValue < 0) {
            Battle().CalculateDamage(atker, share, skill);
        } else {
            Battle().CalculateDamage(atker, share, damageType, damageValue);
        }
        Owner->GetSimulateData();
        const HitChange change =
            Battle().CalculateDhpAndDes(atker.Attacker, Owner, share.Damages.TrueDamage, false, isAttack);
        // The result is only noted on the share, for the caller to use. `DotDamageTrans` has no
        // such carrier and changes the owner's shield and health itself.
        share.dhp = change.dhp;
        share.des = change.des;
    }

    /// Here the owner takes the same half as the linked unit, whatever its own defences.
    void DotDamageTrans(CalcDamageResult& damage, DotDamageDebuff* status) {
        const auto* link = status->Owner->GetBuffSkill<Intergrowth>();
        // Only links that this owner made count, so two owners with this skill don't both answer
        // for one unit.
        if (!link || link->byWarrior != Owner) return;
        // Of 20 damage the linked unit keeps 10, and the same 10 is then worked out against the
        // owner, unless its share is 0.
        damage.TrueDamage[status->DamageType] /= 2;
        if (damageGetPercent == 0) return;

        const auto [dhp, des] = Battle().CalculateDhpAndDes(nullptr, Owner, damage.TrueDamage, true, false);
        if (des != 0) Battle().AddES(Owner, des);
        if (dhp != 0) Battle().AddHP(Owner, dhp, nullptr, false, status->ID);
    }

    bool banUseSysbiosis = false;
};

} // namespace

void RegisterOakhart(EffectRegistry& registry) {
    registry.Skills.Add<Nourishment>("Nourishment");
    registry.Skills.Add<Symbiosis>("Symbiosis");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Shares", 0, &Symbiosis::Shares);
    runes.Switch("FastProtection", 1, &Symbiosis::FastProtection);
    // At 0 the owner takes nothing, while the linked units still take half.
    runes.Edit<Symbiosis>("Ironwood", 2, [](Symbiosis& skill, bool on) { skill.damageGetPercent = on ? 0 : 50; });
    runes.Switch("WildGrowth", 3, &Nourishment::WildGrowth);
}

} // namespace Quorin

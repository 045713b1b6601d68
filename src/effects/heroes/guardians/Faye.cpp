/*
 * Rewards the casters of the owner's team and heals allies through two forms of one spell. The
 * passive gathers four kinds of skill event into a single reward rule, taking care that a strike
 * counts once. Both forms of the spell share their healing and card bonus through a common base,
 * and a rune exchanges one form for the other on the hero.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Rewards every skill that the owner's team uses.
class BlessingofStars final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool PowerSurge = false;
    bool AstralCommunication = false;

    void OnAttached() override {
        Listen(BT().AfterFireSkill, &BlessingofStars::Reward);
        Listen(BT().AfterFireSkillAt, &BlessingofStars::Reward);
        // A strike is only armed by its match, and counts when it falls.
        Listen(BT().AfterWhenPatternMatched, [this](PatternSkill* skill) {
            if (!Is<PatternSkillWithAttackTarget>(skill)) Reward(skill->Owner);
        });
        // Pays for the strikes that the listener above leaves out, once they have been carried
        // out.
        Listen(BT().AfterPatternSkillFired, [this](PatternSkill* skill) { Reward(skill->Owner); });
        Listen(BT().CalculateFireSkillCost, &BlessingofStars::OnPrepareFireSkillCost);
    }

private:
    void Reward(Warrior* caster) {
        // A caster that died from its own skill earns nothing, not even the energy for the team.
        if (caster->Team != Owner->Team || caster->IsDead()) return;
        if (AstralCommunication) {
            BT().AddEN(10);
        } else {
            Battle().GiveBuff("RESInc", caster, caster);
        }
    }

    void OnPrepareFireSkillCost(Warrior* caster, ActiveSkill*, Percents& percents) {
        // The statuses are counted on the owner, whoever casts: with two of them a mate pays the
        // full price, with three it gets the discount.
        if (PowerSurge && caster->Team == Owner->Team && Kit::HelpfulStatuses(Owner).size() >= 3) {
            percents.push_back(-50);
        }
    }
};

/// Heals by a share of maximum health that grows with the owner's power.
class DanceOfButterfly : public ActiveSkill,
                         public ISkillWithTargetFilter,
                         public ISkillWithoutAttack,
                         public ISkillSpecialCalculate {
public:
    using ActiveSkill::ActiveSkill;

    /// The table may set it; no rule reads it.
    int HealPercentage = 0;
    bool AddOnePTCard = false;

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::IsTeammate(this, obj); }

protected:
    // The calculation gives a percentage: at 15, a unit with 400 maximum health gets 400 * 15 /
    // 100 = 60.
    void Heal(Warrior* unit) { Battle().AddHP(unit, unit->MaxHP * Calculation::DanceOfButterfly(Owner->POW) / 100); }

    void Try2AddOnePTCard() {
        if (AddOnePTCard) Kit::DealCard(BT(), "PT");
    }
};

class DanceOfButterflyAOE final : public DanceOfButterfly {
public:
    using DanceOfButterfly::DanceOfButterfly;

    void Fire() override {
        for (Warrior* mate : Kit::WholeTeam(Owner)) Heal(mate);
        // Stands after the loop, so a cast brings one card however many mates it heals.
        Try2AddOnePTCard();
    }
};

class DanceOfButterflySingle final : public DanceOfButterfly, public ISkillWithPosSel {
public:
    using DanceOfButterfly::DanceOfButterfly;

    void Fire() override {
        Warrior* chosen = SkillEx::Target(this);
        // The choice is checked once more on firing. One that fails gets no heal, and the card
        // bonus is skipped too.
        if (!TargetFilter(chosen)) return;
        Heal(chosen);
        Try2AddOnePTCard();
    }
};

} // namespace

void RegisterFaye(EffectRegistry& registry) {
    // The same constants serve the registration and the rune, so the names cannot drift apart.
    constexpr const char* Everyone = "DanceOfButterflyAOE";
    constexpr const char* OneAlly = "DanceOfButterflySingle";

    SkillRegistry& skills = registry.Skills;
    skills.Add<BlessingofStars>("BlessingofStars");
    skills.Add<DanceOfButterflyAOE>(Everyone).Param("HealPercentage", &DanceOfButterfly::HealPercentage);
    skills.Add<DanceOfButterflySingle>(OneAlly).Param("HealPercentage", &DanceOfButterfly::HealPercentage);

    RuneRegistry& runes = registry.Runes;
    runes.Switch("AstralCommunication", 0, &BlessingofStars::AstralCommunication);
    // The names are captured by value because the rune runs after this function has returned. They
    // trade places with `on`, so switching off reverses the exchange.
    runes.Edit<Hero>("ShadowOfButterfly", 1, [=](Hero& hero, bool on) {
        hero.ReplaceActiveSkill(on ? Everyone : OneAlly, on ? OneAlly : Everyone);
    });
    runes.Switch("PowerSurge", 2, &BlessingofStars::PowerSurge);
    // Bound to the common base, so the flag means the same for both forms.
    runes.Switch("NightsWay", 3, &DanceOfButterfly::AddOnePTCard);
}

} // namespace Quorin

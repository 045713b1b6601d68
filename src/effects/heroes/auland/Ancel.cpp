/*
 * Feeds the owner shield from the damage it deals and hands out statuses after its own pattern
 * blow. WarriorsWill answers each damage report through Act, and two of its runes hook or unhook
 * further listeners on battle events. GloryofAuland listens to AttackEffectAddBuff and filters out
 * blows that are not its own. RegisterAncel ties the runes to these skills, either as a flag that
 * a handler reads later or as a method that acts at once.
 */
#include "effects/heroes/Kit.h"
#include "skills/passives/Triggers.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// Turns a share of the damage that the owner deals into shield.
class WarriorsWill final : public MPActAfterMakeDamage {
public:
    using MPActAfterMakeDamage::MPActAfterMakeDamage;

    // The extended counter-attacks are paid for with half of the shield gain, so the flag and the
    // listener must change together.
    void Eyesforeyes(bool on) {
        halfAddES = on;
        Kit::Toggle(Battle().PrepareAttack, this, &WarriorsWill::PrepareAttack, on);
    }
    void QuickRecovery(bool on) { Kit::Toggle(Battle().BeforeResetES, this, &WarriorsWill::OnBeforeResetES, on); }

    // The sign is turned because a loss arrives as a negative change: -50 asks for 20 shield at
    // 0.4, or for 10 once halfAddES is set.
    void Act(Warrior*, int change, Warrior*) override { Battle().AddES(Owner, Kit::Share(-change, GetESPercent())); }

private:
    float GetESPercent() const { return halfAddES ? 0.2f : 0.4f; }

    void PrepareAttack(AttackerWrap& atker, TargetWrap* main) {
        if (atker.Attacker == Owner) Tactics::ExtendCounterAttack(atker, main);
    }

    void OnBeforeResetES(Warrior* unit) {
        // Read once before anything moves, so that health gains exactly what the shield loses: 30
        // shield becomes 30 health.
        const int shield = Owner->ES;
        if (unit != Owner || shield <= 0) return;
        Battle().ForceAddHP(Owner, shield);
        Battle().ForceAddES(Owner, -shield);
    }

    bool halfAddES = false;
};

/// A blow that blesses the owner.
class GloryofAuland final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit GloryofAuland(Warrior* owner) : PatternStrike(owner, {"ATK", "ES", "PT", "EN"}) {}

    bool TimeofTriumph = false;
    bool MightofAuland = false;

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, &GloryofAuland::OnAddBuffByAttack);
        PatternStrike::OnAttached();
    }

private:
    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
        if (!IsBlowOf(this, atker, skill)) return;
        const std::string_view status = TimeofTriumph ? "Concentration" : "Blessing";
        Battle().GiveBuff(status, Owner, Owner);
        if (!MightofAuland) return;
        // The owner has just received the status, so the filter keeps it from being given twice.
        const auto isOther = [this](const Warrior* unit) { return unit != Owner; };
        Kit::GiveBuffs({status}, WarriorEx::SortWarrior(Map().GetAllWarriorsOfTeam(Owner->Team, isOther)), Owner);
    }
};

} // namespace

void RegisterAncel(EffectRegistry& registry) {
    registry.Skills.Add<WarriorsWill>("WarriorsWill");
    registry.Skills.Add<GloryofAuland>("GloryofAuland");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Eyesforeyes", 0, &WarriorsWill::Eyesforeyes);
    runes.Switch("TimeofTriumph", 1, &GloryofAuland::TimeofTriumph);
    runes.Switch("QuickRecovery", 2, &WarriorsWill::QuickRecovery);
    runes.Switch("MightofAuland", 3, &GloryofAuland::MightofAuland);
}

} // namespace Quorin

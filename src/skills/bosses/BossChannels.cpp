/*
 * Builds the channelled spells of bosses on one base, BossChannel. When the channel ends, the base
 * strikes everyone that Victims() returns and passes itself as the skill of that attack. Derived
 * spells change the victims, refuse interruption, or listen for the strike to add a status to it.
 */
#include "skills/bosses/BossChannels.h"

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {
namespace {

/// A spell that leaves a status on those who survive it.
class ElementalChannel final : public BossChannel {
public:
    ElementalChannel(Warrior* owner, int turns, ISkillWithAXY strength, std::string_view status)
        : BossChannel(owner, turns, Damage::Magic, strength), status(status) {}

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, &ElementalChannel::OnAttackEffectAddBuff);
        BossChannel::OnAttached();
    }

private:
    void OnAttackEffectAddBuff(AttackerWrap& atker, TargetWrap*, TargetSpan additional, Skill* skill) {
        // The closing strike carries this object as its skill, which tells it apart from the
        // owner's other attacks.
        if (atker.Attacker != Owner || skill != this) return;
        for (const TargetWrap& hit : additional) {
            if (IsAlive(hit.Target)) Battle().GiveBuff(status, hit.Target, Owner);
        }
    }

    // A view, not a copy: the text must outlive the buff, as the literals given at registration
    // do.
    std::string_view status;
};

/// Spares only bosses and their parts, whatever the team.
class SandStromBuff final : public BossChannel {
public:
    explicit SandStromBuff(Warrior* owner) : BossChannel(owner, 2, Damage::Physic, {.X = 200, .Y = 200}) {}

private:
    Targets Victims() const override {
        return Map().GetAllTargetInfo([](const Warrior* unit) { return !Is<BossNpc>(unit) && !Is<BossPart>(unit); });
    }
};

} // namespace

BossChannel::BossChannel(Warrior* owner, int turns, Damage type, ISkillWithAXY strength)
    : Channeling(owner, turns), ISkillWithAXY(strength), ISkillWithDirectDamage{type} {
    BreakTime = 2;
}

void BossChannel::OnChannelingEnd() {
    Battle().AttackAll(Owner, Victims(), this);
}

Targets BossChannel::Victims() const {
    return Owner->GetAllEnemyTargets();
}

bool CatastropheBuff::Interruptable() const {
    const auto* boss = As<BossNpc>(Owner);
    // Without a GhostMaid on the map the parts' buffs no longer matter, and an owner that is no
    // boss has no parts to ask.
    if (!boss || Map().GetByType<Warrior>("GhostMaid").empty()) return true;
    // One part with the buff is enough to block the interruption.
    return std::ranges::none_of(boss->Subs, [](const BossPart* part) { return part->GetBuffByID("MaidsProtection"); });
}

void RegisterBossChannels(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<ElementalChannel>("IceNovaBuff", 2, ISkillWithAXY{.Y = 200}, "Freeze");
    skills.Add<ElementalChannel>("LavaBurstBuff", 1, ISkillWithAXY{.X = 100, .Y = 160}, "Burning");
    skills.Add<SandStromBuff>("SandStromBuff");
    skills.Add<CatastropheBuff>("CatastropheBuff");
}

} // namespace Quorin

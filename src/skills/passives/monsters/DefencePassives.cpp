// What makes a monster hard to hurt or to hinder.

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {
namespace {

/// Takes less from area attacks and splashes.
class Escape final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    // How much is taken off, written as a positive number.
    int AoeLess = 0;

    void OnAttached() override {
        // Area hits and splashes come through separate hooks, so the one handler has to be bound
        // to both.
        Listen(Battle().CalculateAOE, &Escape::Soften);
        Listen(Battle().CalculateSpurt, &Escape::Soften);
    }

private:
    void Soften(AttackerWrap&, TargetWrap& hit) {
        // The sign turns here: an `AoeLess` of 30 is pushed as -30, next to the multipliers
        // already in the list.
        if (hit.Target == Owner) hit.Multis.push_back(-AoeLess);
    }
};

/// Is immune to some kind of buff, in previews too.
class Immunity : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned,
                      &Immunity::OnPrepareAddBuffIfImmuned);
    }

private:
    // Asked only about buffs that are meant for the owner.
    virtual bool Refuses(const Buff* buff) const = 0;

    void OnPrepareAddBuffIfImmuned(Buff* buff, Warrior* unit, bool& cancel) {
        // `cancel` is only ever raised, never cleared, so a refusal by another listener stands.
        if (unit == Owner && Refuses(buff)) cancel = true;
    }
};

// Refuses debuffs alone; other buffs still reach the owner.
class AngerNoDebuff final : public Immunity {
public:
    using Immunity::Immunity;

private:
    bool Refuses(const Buff* buff) const override { return SkillEx::IsDebuff(buff); }
};

// Refuses the statuses listed in `Immuned`, and knock-back as well, which is no buff and so needs
// a hook of its own.
class Unstoppable final : public Immunity {
public:
    using Immunity::Immunity;

    static constexpr std::array Immuned{"Taunt", "Stun", "Freeze", "Sleep", "Root"};

    void OnAttached() override {
        // Subscribes the refusal of buffs; without this call only knock-back would be stopped.
        Immunity::OnAttached();
        Listen(Battle().CanKnockBack, [this](const Warrior* unit, bool& can) {
            if (unit == Owner) can = false;
        });
    }

private:
    bool Refuses(const Buff* buff) const override { return std::ranges::count(Immuned, buff->ID) > 0; }
};

/// Any damage at all counts as the same small amount, which may be more than it was.
class Ruin final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDhpAndDes, [this](Warrior*, Warrior* target, DamageMap& damage) {
            if (target != Owner) return;
            // Each damage type is levelled by itself: 250 physical and 0 magic become 10 and 0, 3
            // physical become 10, and a blow with two types above zero costs 20.
            for (const Damage type : DamageTypes) damage[type] = damage[type] > 0 ? chip : 0;
        });
    }

private:
    static constexpr int chip = 10;
};

// Protects the owner's channelled spell from being broken for as long as any shield is left.
class Guardian final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().PrepareBreakChanneling, [this](const Channeling* spell, bool& canBreak) {
            if (spell->Owner == Owner && Owner->ES != 0) canBreak = false;
        });
    }
};

// Vetoes the reset of the owner's shield, so that what is left of it stays.
class DurableSHD final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().PrepareResetES, [this](const Warrior* unit, bool& reset) {
            if (unit == Owner) reset = false;
        });
    }
};

} // namespace

void RegisterDefencePassives(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    // Three ids share one class, and each takes its own `AoeLess`.
    for (const char* id : {"MetallicSkin", "PrimalAgility", "SelfDefence"}) {
        skills.Add<Escape>(id).Param("AoeLess", &Escape::AoeLess);
    }
    skills.Add<AngerNoDebuff>("AngerNoDebuff");
    skills.Add<Unstoppable>("Unstoppable");
    skills.Add<Ruin>("Ruin");
    skills.Add<Guardian>("Guardian");
    skills.Add<DurableSHD>("DurableSHD");
    skills.Add<DurableSHD>("MagicShell");
}

} // namespace Quorin

// What makes a monster's own blows special.

#include <algorithm>

#include "battle/Effect.h"
#include "skills/passives/AddBuffByAttack.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// Decides about one attack on its main target.
using Condition = bool (*)(Warrior* attacker, Warrior* target);

bool HasDebuff(const Warrior* unit) {
    return std::ranges::any_of(unit->Buffs(), SkillEx::IsDebuff);
}

// Fills the place of a condition for skills that have none.
bool Always(Warrior*, Warrior*) {
    return true;
}

// Makes an attack of the owner critical when `Filter` accepts attacker and main target. One class
// serves all rows of `criticalWhen`, which differ in their filter alone.
class CritToMainTat final : public BuffWithOwner {
public:
    CritToMainTat(Warrior* owner, Condition filter) : BuffWithOwner(owner), Filter(filter) {}

    const Condition Filter;

    void OnAttached() override {
        Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
            // The null test has to come first, because the filter gets `main->Target`.
            if (!main || atker.Attacker != Owner || !Filter(Owner, main->Target)) return;
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        });
    }
};

/// Flags its target early enough for the passives that look for critical hits.
class Overwhelming final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (!main || atker.Attacker != Owner || !HasDebuff(main->Target)) return;
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        });
    }
};

// Makes the owner's assaults critical. The state of the target plays no part, and attacks that the
// hook does not report as assaults stay as they are.
class Bully final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().BeforeAttackThenAssaultAttackCheck,
               [this](AttackerWrap& atker, TargetWrap* main, Skill*, bool isAssault) {
                   if (atker.Attacker == Owner && isAssault) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
               });
    }
};

// Marks the owner's attack with `Flag::Execute` when `doomed` accepts the main target. "SuddenDie"
// passes `Always`, while "BreakIce" wants a frozen target.
class Execution final : public BuffWithOwner {
public:
    Execution(Warrior* owner, Condition doomed) : BuffWithOwner(owner), doomed(doomed) {}

    void OnAttached() override {
        Listen(Battle().AfterAttackTargetEnsure, [this](AttackerWrap& atker, TargetWrap* main) {
            if (!main || atker.Attacker != Owner || !doomed(Owner, main->Target)) return;
            Battle().AddFlag(atker, main, true, Flag::Execute);
        });
    }

private:
    Condition doomed;
};

// Keeps main targets from striking back, by a flag on each of the owner's attacks that has a main
// target.
class SneakAttack : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
            if (main && atker.Attacker == Owner) Battle().AddFlag(atker, main, true, Flag::SuppressCounterAttack);
        });
    }
};

/// A sneak attacker that no terrain stops.
class Kaltz final : public SneakAttack {
public:
    using SneakAttack::SneakAttack;

    // What the owner could stand on before this buff; written on attaching and read on detaching.
    TileType StandableTilesBefore{};

    void OnAttached() override {
        // The old value is saved in the same step that replaces it, since `OnDetached` has no
        // other source to restore it from.
        StandableTilesBefore = std::exchange(Owner->StandableTiles, TileType::All);
        // The base call subscribes the sneak attack; without it only the terrain rule would
        // change.
        SneakAttack::OnAttached();
    }
    // Restores the value seen on attaching, not one that was set in between.
    void OnDetached() override { Owner->StandableTiles = StandableTilesBefore; }
};

// Spreads the owner's attacks to the enemies around the main target, by adding entries to the
// attack's own target list.
class Blast final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    // The share that `Tactics::Splash` adds to a unit for each of its cells that is reached.
    int SpurtPercent = 0;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetList& additional) {
            // A null `main` and area attacks need no test here, because `Splash` returns early on
            // both.
            if (atker.Attacker == Owner) Tactics::Splash(atker, main, additional, SpurtPercent);
        });
    }
};

// Frees the owner's counter-attacks from their range. `ExtendCounterAttack` sorts out the other
// attacks and a missing target, so the hook tests the attacker only.
class BackNoRangeT final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().PrepareAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (atker.Attacker == Owner) Tactics::ExtendCounterAttack(atker, main);
        });
    }
};

// Lets physical and magic damage of the owner's attacks go straight to health. Its damage outside
// attacks is left alone, and so are the entries of other damage types.
class EleShock final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDhpAndDesWhetherAttack,
               [this](Warrior* attacker, Warrior*, DamageMap&, PerDamage<bool>& straightToHP, bool isAttack) {
                   if (attacker == Owner && isAttack) straightToHP.Physic = straightToHP.Magic = true;
               });
    }
};

// Ignores the target's physical and magic defence by zeroing both entries before the final damage
// is worked out. Unlike `EleShock` it does not ask for an attack, so other damage by the owner
// that passes this hook profits too.
class EagleEye final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageFinal,
               [this](Warrior* attacker, Warrior*, DamageMap&, DamageMap& armAndRes) {
                   if (attacker == Owner) armAndRes.Physic = armAndRes.Magic = 0;
               });
    }
};

// Pairs a skill id with the id of the status that its blows leave behind. Skill ids have to
// differ, but statuses may repeat: "Claw" and "Lacerate" both cause "Bleeding".
constexpr std::pair<const char*, const char*> statusOnHit[] = {
    {"Fang", "Poisoning"},
    {"Firing", "Burning"},
    {"Fog", "Blind"},
    {"Frost", "Freeze"},
    {"Claw", "Bleeding"},
    {"Lacerate", "Bleeding"},
    {"Corrosion", "RESDec"},
    {"Thump", "Stun"},
    {"Curse", "Exhaust"},
    {"PassiveARMDown", "ARMDec"},
    {"PassiveInjury", "Untreatable"},
};

// Pairs a skill id with the condition for a critical hit. The lambdas capture nothing, so they
// convert to the plain function pointer `Condition`; one with a capture would not compile here.
// "BornToDie" and "LastStand" judge the attacker, "MaidenAttack" and "Kill" the target.
constexpr std::pair<const char*, Condition> criticalWhen[] = {
    {"BornToDie", [](Warrior* attacker, Warrior*) { return HasDebuff(attacker); }},
    {"MaidenAttack", [](Warrior*, Warrior* target) { return HasDebuff(target); }},
    {"Kill", [](Warrior*, Warrior* target) { return target->Battle().LowLife(target); }},
    {"LastStand", [](Warrior* attacker, Warrior*) { return attacker->Battle().LowLife(attacker); }},
    {"Liberation", Always},
};

} // namespace

void RegisterAttackPassives(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    // The values after the id go to the constructor behind the owner: {"Fang", "Poisoning"} yields
    // an `AddBuffByAttack` whose `AddBuffID` is "Poisoning".
    for (const auto& [id, status] : statusOnHit) skills.Add<AddBuffByAttack>(id, status);
    for (const auto& [id, condition] : criticalWhen) skills.Add<CritToMainTat>(id, condition);
    skills.Add<Overwhelming>("Overwhelming");
    skills.Add<Bully>("Bully");
    skills.Add<Execution>("SuddenDie", Always);
    // `!!` turns the found buff or null into the `bool` that `Condition` returns.
    skills.Add<Execution>("BreakIce", [](Warrior*, Warrior* target) { return !!target->GetBuffByID("Freeze"); });
    skills.Add<SneakAttack>("SneakAttack");
    skills.Add<Kaltz>("Kaltz");
    skills.Add<Blast>("Quake").Param("SpurtPercent", &Blast::SpurtPercent);
    skills.Add<BackNoRangeT>("BackNoRangeT");
    skills.Add<EleShock>("EleShock");
    skills.Add<EagleEye>("EagleEye");
}

} // namespace Quorin

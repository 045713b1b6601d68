// How a boss's parts and servants help it, for as long as they last.

#include <algorithm>

#include "battle/Effect.h"
#include "framework/Assert.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

// Null for a unit that is not a BossPart.
BossNpc* MasterOf(const Warrior* unit) {
    const auto* part = As<BossPart>(unit);
    return part ? part->Master : nullptr;
}

class PartPassive : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

protected:
    /// Null when the owner is no part.
    BossNpc* Master() const { return MasterOf(Owner); }
    // True for the boss and for its parts, the owner included. The first test is needed: without
    // it, an owner with no master would match every other unit with no master, null being equal to
    // null.
    bool IsServingSide(const Warrior* unit) const {
        return Master() && (unit == Master() || MasterOf(unit) == Master());
    }
};

// Makes the attacks of the boss and its parts critical while some unit on the map, of whatever
// team, is low on life.
class BloodHunt final : public PartPassive {
public:
    using PartPassive::PartPassive;

    void OnAttached() override { Listen(Battle().AfterAttackTargetEnsure, &BloodHunt::OnAfterAttackTargetEnsure); }

private:
    void OnAfterAttackTargetEnsure(AttackerWrap& atker, TargetWrap* main, TargetSpan additional) {
        // Checked before the side test, which is false for an owner without a master and would let
        // a misplaced passive do nothing unnoticed.
        FC::Assert(Master(), [&] { return ID + " should be a bosspart skill"; });
        if (!IsServingSide(atker.Attacker) || !SmellsBlood()) return;
        if (main) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        for (TargetWrap& hit : additional) Battle().FlagTarget(atker, hit, Flag::CriticalAttack);
    }

    bool SmellsBlood() const {
        return std::ranges::any_of(Map().GetAllWarriors(), [&](Warrior* unit) { return Battle().LowLife(unit); });
    }
};

// Calls for a Specter when an attack by the boss or one of its parts is critical.
class SummonSpecters final : public PartPassive {
public:
    using PartPassive::PartPassive;

    void OnAttached() override { Listen(Battle().AttackEffectAct, &SummonSpecters::OnAttackEffectAct); }

private:
    void OnAttackEffectAct(AttackerWrap& atker, TargetWrap* main, TargetSpan additional) {
        const auto critical = [](const auto& wrap) { return wrap.Has(Flag::CriticalAttack); };
        if (!IsServingSide(atker.Attacker)) return;
        // The flag may sit on the attack as a whole or on a single target. Three critical hits in
        // one attack still lead to one call.
        if (critical(atker) || (main && critical(*main)) || std::ranges::any_of(additional, critical)) {
            // The owner summons, but the free places are sought around the boss. Master() cannot
            // be null here, because IsServingSide has already required it.
            Tactics::SummonOnOneOf(Owner, "Specter", Master()->GetAroundVacancy(1));
        }
    }
};

// Empties the damage map of a hit on the boss while a GhostMaid is on the map. The parts
// themselves get no cover from it.
class MaidsProtection final : public PartPassive {
public:
    using PartPassive::PartPassive;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDhpAndDes, [this](Warrior*, Warrior* target, DamageMap& damage) {
            if (target == Master() && !Map().GetByType<Warrior>("GhostMaid").empty()) damage = {};
        });
    }
};

/// Halves one type of damage to the boss.
class Ward final : public PartPassive {
public:
    Ward(Warrior* owner, Damage type) : PartPassive(owner), type(type) {}

    void OnAttached() override {
        Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& modifiers) {
            // A percentage for this type alone: with no other modifier, 80 becomes 40.
            if (target == Master()) modifiers.TypeAddMultis[type].push_back(-50);
        });
    }

private:
    Damage type;
};

class Shell final : public PartPassive {
public:
    using PartPassive::PartPassive;

    void OnAttached() override {
        ListenOnOwnTurn(Battle().BeforeStartNextRound1, [this] {
            // Multiplying before dividing keeps the fraction until the end: a MaxES of 95 gives
            // 950 / 100 = 9, whereas dividing first would give 0.
            if (BossNpc* boss = Master()) Battle().AddES(boss, boss->MaxES * 10 / 100);
        });
    }
};

/// Casting marks the owner as having acted, which costs it its attack in the first round.
class SummonMaidOnStart final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    // This needs no master, so it derives from BuffWithOwner directly. It listens for the
    // Bookkeeping team rather than the owner's own turn.
    void OnAttached() override {
        Listen(Battle().BeforeStartNextRound1, [this](int team) {
            if (team == Teams::Bookkeeping && Battle().RoundNum == 1) Tactics::CallMaid(Owner);
        });
    }
};

} // namespace

void RegisterPartPassives(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<BloodHunt>("BloodHunt");
    skills.Add<SummonSpecters>("SummonSpecters");
    skills.Add<MaidsProtection>("MaidsProtection");
    skills.Add<Ward>("DefensiveDevice", Damage::Magic);
    skills.Add<Ward>("Protection", Damage::Physic);
    skills.Add<Shell>("Shell");
    skills.Add<SummonMaidOnStart>("SummonMaidOnStart");
}

} // namespace Quorin

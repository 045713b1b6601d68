/*
 * Runs a boss that has one health pool per form, with the present form's health in Owner->HP. At
 * the start of its turn WorldDevastators looks for the next form with health, and StateChange
 * swaps the form buff and exchanges HP with the pools. StoreHP copies HP back into the present
 * pool after HP changes and after death. If a pool still has health when the boss is removed, a
 * delayed action builds a new boss from a copied run that holds the pools. The Form buffs supply
 * each form's weakness and attacks.
 */
#include "skills/bosses/WorldDevastators.h"

#include <algorithm>

#include "battle/Effect.h"
#include "framework/Assert.h"
#include "framework/Log.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

constexpr auto& forms = WorldDevastators::ListStateName;
constexpr int formCount = forms.size();
// Runs parallel to ListStateName: StateChange uses one index for both, so the two must keep the
// same order.
constexpr std::array<std::string_view, formCount> formBuffs{"DragonsState", "ShadowState", "BloodMageState"};

/// -1 for a name that is no form.
int IndexOf(std::string_view form) {
    const auto found = std::ranges::find(forms, form);
    return found == forms.end() ? -1 : static_cast<int>(found - forms.begin());
}

// Returns the boss's own table, so writing through the reference changes its stored health.
OrderedMap<std::string, int>& PoolsOf(Warrior* unit) {
    auto* boss = As<BossNpc>(unit);
    FC::Assert(boss, [&] { return unit->ID + " is no boss, and so has no forms"; });
    return boss->BossStates;
}

/// Removing one status may add or remove another, so the list is read afresh each time.
void ClearStatuses(Warrior* unit) {
    while (true) {
        const std::vector<Buff*> held = unit->Buffs();
        const auto status = std::ranges::find_if(held, [](const Buff* buff) { return Is<ISkillBuffOrDebuff>(buff); });
        if (status == held.end()) return;
        unit->Battle().RemoveBuff(*status);
    }
}

/// A form is hurt by one type of damage alone.
class Form : public BuffWithOwner {
protected:
    Form(Warrior* owner, Damage weakness) : BuffWithOwner(owner), weakness(weakness) {}

    // The handlers use this test so that a dead owner neither acts nor shields itself.
    bool IsLivingOwner(const Warrior* unit) const { return unit == Owner && !Owner->IsDead(); }

    void IgnoreOtherDamage(Warrior*, Warrior* target, DamageMap& damage) {
        if (!IsLivingOwner(target)) return;
        for (const Damage type : DamageTypes) {
            // For a form weak to Magic, 50 Physic and 30 Magic become 0 and 30.
            if (type != weakness) damage[type] = 0;
        }
    }

private:
    Damage weakness;
};

/// Hits twice as hard, strikes back at any distance, and loses at most a fifth of its health to one hit.
class DragonsState final : public Form {
public:
    explicit DragonsState(Warrior* owner) : Form(owner, Damage::Chaos) {}

    void OnAttached() override {
        Listen(Battle().PrepareAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (IsLivingOwner(atker.Attacker) && IsAlive(UnitOf(main))) Tactics::ExtendCounterAttack(atker, main);
        });
        Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior*, Modifiers& modifiers) {
            if (IsLivingOwner(attacker)) modifiers.AddMultis.push_back(100);
        });
        Listen(Battle().BeforeCalculateDhpAndDes, &DragonsState::IgnoreOtherDamage);
        Listen(Battle().AfterCalculateDamage, [this](Warrior*, Warrior* target, CalcDamageResult& result) {
            if (!IsLivingOwner(target)) return;
            for (const Damage type : DamageTypes) {
                // The cap applies to each type separately. With a MaxHP of 1000 it is 200, so 350
                // becomes 200, and a negative amount becomes 0.
                result.TrueDamage[type] = std::clamp(result.TrueDamage[type], 0, Owner->MaxHP * 20 / 100);
            }
        });
    }
};

/// Answers every hit, even a harmless one, by striking all its enemies.
class ShadowState final : public Form, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit ShadowState(Warrior* owner) : Form(owner, Damage::Magic) {}

    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap*, const TargetWrap& hit) {
            // The pool is tested as well as death, so a form whose stored health has run out no
            // longer answers.
            if (!IsLivingOwner(hit.Target) || PoolsOf(Owner).At("Sakia-Shadow") == 0) return;
            Battle().AttackAll(Owner, WarriorEx::SortWarrior(Owner->GetAllEnemyTargets(IsAlive)), this);
        });
        Listen(Battle().BeforeCalculateDhpAndDes, &ShadowState::IgnoreOtherDamage);
    }
};

/// Strikes all its enemies as its turn starts, the turn in which it appears included.
class BloodMageState final : public Form, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit BloodMageState(Warrior* owner) : Form(owner, Damage::Physic) {}

    void OnAttached() override {
        // WorldDevastators changes form in BeforeStartNextRound1, so this buff is already
        // listening when the second hook comes in the same turn.
        ListenOnOwnTurn(Battle().BeforeStartNextRound2,
                        [this] { Battle().AttackAll(Owner, Owner->GetAllEnemyTargets(), this); });
        Listen(Battle().BeforeCalculateDhpAndDes, &BloodMageState::IgnoreOtherDamage);
    }
};

} // namespace

void WorldDevastators::OnAttached() {
    ListenOnOwnTurn(Battle().BeforeStartNextRound1, [this] {
        // A dead owner must not change form, since StateChange would load another pool into its
        // HP.
        if (!Owner->IsDead()) ChangeToNextState();
    });
    Listen(Battle().AfterAddHP, &WorldDevastators::StoreHP);
    Listen(Battle().BeforeWarriorRemoved, &WorldDevastators::OnBeforeWarriorRemoved);
    Listen(Battle().AfterWarriorDead, &WorldDevastators::StoreHP);
}

OrderedMap<std::string, int>& WorldDevastators::StateHP() const {
    return PoolsOf(Owner);
}

int WorldDevastators::NextState() const {
    for (int step = 1; step <= formCount; ++step) {
        // From Sakia-Shadow, index 1, the steps try 2, 0 and then 1 again, so the present form
        // comes last. A state that is no form has index -1 and starts the search at 0.
        const int next = (IndexOf(Owner->State) + step) % formCount;
        if (StateHP().GetOr(forms[next], 0) > 0) return next;
    }
    return -1;
}

void WorldDevastators::ChangeToNextState() {
    const int next = NextState();
    const std::string from = Owner->State;
    StateChange(from, std::string(next < 0 ? "Die" : forms[next]));
}

void WorldDevastators::StateChange(const std::string& from, const std::string& to) {
    // Dying skips the rest: no status is cleared and no pool is exchanged.
    if (to == "Die") return Battle().Force2Die(Owner);
    const int oldForm = IndexOf(from);
    const int newForm = IndexOf(to);
    if (newForm < 0) Log::Error("未知的变换形态从" + from + "到" + to);
    // This is the case when the present form is the only one with health. It keeps its statuses
    // and its form buff.
    if (from == to) return;

    ClearStatuses(Owner);
    if (Buff* old = oldForm < 0 ? nullptr : Owner->GetBuffByID(formBuffs[oldForm])) Battle().RemoveBuff(old);
    if (newForm >= 0) Battle().GiveBuff(formBuffs[newForm], Owner);
    // The old health must be stored before the new is loaded, or the old pool would receive the
    // new form's value. Leaving Sakia-Dragon at 300 for a Sakia-Shadow pool of 500 stores 300 and
    // sets HP to 500. When the old state has no pool, HP stays as it is.
    if (int* pool = StateHP().Find(from)) {
        *pool = Owner->HP;
        Owner->HP = StateHP().At(to);
    }
    Battle().Transform(Owner, to);
}

void WorldDevastators::StoreHP(const Warrior* unit) {
    if (unit != Owner) return;
    if (int* pool = StateHP().Find(Owner->State)) *pool = Owner->HP;
}

void WorldDevastators::OnBeforeWarriorRemoved(Warrior* unit, std::string_view, Actions& delayed) {
    // With no health left in any form nothing is queued, and the boss stays removed.
    if (unit != Owner || NextState() < 0) return;
    // The position is copied now because the action runs later. It also captures this buff, so the
    // buff and its owner must still exist when Return runs.
    delayed.emplace_back([this, anchor = Owner->Pos()] { Return(anchor.X, anchor.Y); });
}

void WorldDevastators::Return(int bx, int by) {
    // Empties the dead form's pool first, so that the new boss cannot start in it.
    StateHP().Set(Owner->State, 0);
    // The real run must not learn of these wounds: an undo rebuilds the battle from it.
    PlainRun run = PlainRun::CopyOf(*BT().Run);
    run.BossStatesHp = StateHP();

    BossNpc* next = QuorinFactory::WarriorFactory().CreateBoss(Owner->ID, Battle(), Owner->Team, &run);
    // The battle's target has to follow the replacement, or it would still point to the removed
    // boss.
    if (auto* bossBattle = dynamic_cast<PVEBoss*>(&BT())) bossBattle->Boss2Kill = next;
    Battle().AddWarriorAt(bx, by, next);
    BT().OnBossFormChanged(next);
}

void RegisterWorldDevastators(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<WorldDevastators>("WorldDevastators");
    skills.Add<DragonsState>("DragonsState");
    skills.Add<ShadowState>("ShadowState");
    skills.Add<BloodMageState>("BloodMageState");
    // These only show the player an icon that explains the form.
    for (const char* tip : {"DragonsStateTip", "ShadowStateTip", "BloodMageStateTip"}) skills.Add<BuffWithOwner>(tip);
}

} // namespace Quorin

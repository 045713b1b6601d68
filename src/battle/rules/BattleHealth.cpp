/*
 * Changes health, shields and attributes, and carries a unit through its death. DecideHPChange
 * settles what a change of health amounts to for both the real path and the forecast, which differ
 * in the hooks they hand it; only the real path then writes HP. Deaths from AddHP, ForceAddHP and
 * Force2Die all end in RemoveDead, and the shared list `dying` keeps one from starting again while
 * it runs. Shields and attributes follow a plainer pattern: a hook, the write, then more hooks.
 */
#include <algorithm>
#include <utility>

#include "battle/rules/Battle.h"
#include "battle/units/Boss.h"
#include "framework/collections/Spares.h"
#include "framework/math/MU.h"

namespace Quorin {

namespace {

/// The hooks that decide a change of health: the real ones, or their Sim twins.
template <class BasicHook, class FinalHook>
struct HPHooks {
    // The fields refer to the battle's own events, so a bundle must not outlive the battle. Four
    // of them have the same type in both bundles; Basic and Final are template parameters because
    // their Sim twins may take the forecast as well.
    const decltype(BattleHooks::PrepareAddHPIfTransform)& IfTransform;
    const BasicHook& Basic;
    const decltype(BattleHooks::PrepareAddHPMulti)& Multi;
    const decltype(BattleHooks::FixAddHPNum)& Fix;
    const decltype(BattleHooks::IfUntreatable)& Untreatable;
    const FinalHook& Final;
};
using RealHPHooks = HPHooks<decltype(BattleHooks::PrepareAddHPBasic), decltype(BattleHooks::PrepareAddHPFinal)>;
using SimHPHooks = HPHooks<decltype(BattleHooks::SimPrepareAddHPBasic), decltype(BattleHooks::SimPrepareAddHPFinal)>;

/// Raises a hook with `walk` last where the hook carries the forecast.
template <class... Args, class... Given>
void Raise(const Event<Args...>& hook, WalkGauges* walk, Given&&... given) {
    // Chosen at compile time by counting: Final is given four arguments, so a hook with a fifth
    // parameter receives `walk` there, and one with four never sees it.
    if constexpr (sizeof...(Args) > sizeof...(Given)) {
        hook(std::forward<Given>(given)..., walk);
    } else {
        hook(std::forward<Given>(given)...);
    }
}

/// Nothing when a handler refuses the change.
template <class Hooks>
std::optional<int> DecideHPChange(const Hooks& hooks, Warrior* warrior, int dhp, bool finalDhp, Actions& delayed,
                                  WalkGauges* walk) {
    bool cancel = false;
    hooks.IfTransform(warrior, dhp, cancel, delayed);
    // A refusal is kept apart from a change of 0, which still passes through the remaining hooks.
    if (cancel) return std::nullopt;

    // Asked at every change of health, and a battle-wide rule adds to the list for most of them.
    auto loan = ThreadSpares<Percents>().Borrow();
    Percents& percents = *loan;
    // A final change skips Basic and Multi only. Fix, Untreatable and Final are still asked, so it
    // can yet be altered or refused.
    if (!finalDhp) {
        Raise(hooks.Basic, walk, warrior, dhp, dhp, delayed);
        hooks.Multi(warrior, dhp, percents, delayed);
        dhp = Compound(dhp, percents);
    }
    hooks.Fix(warrior, dhp, dhp);

    if (dhp > 0) {
        // The list still holds the entries from Multi, which are already in `dhp` and must not
        // count again.
        percents.clear();
        bool untreatable = false;
        hooks.Untreatable(warrior, percents, untreatable);
        if (untreatable) dhp = ScaleByPercent(dhp, Sum(percents));
    }

    Raise(hooks.Final, walk, warrior, dhp, cancel, delayed);
    return cancel ? std::nullopt : std::optional(dhp);
}

/// Counts a unit among the dying while its death steps run; `Entered` is false when they already were running.
class DeathUnderWay {
public:
    DeathUnderWay(std::vector<const Warrior*>& dying, const Warrior* unit)
        : Entered(std::ranges::find(dying, unit) == dying.end()), dying(dying), unit(unit) {
        if (Entered) dying.push_back(unit);
    }
    ~DeathUnderWay() {
        // Only the object that entered the unit takes it out. Otherwise a nested attempt, on
        // leaving, would lift the guard while the outer death is still running.
        if (Entered) std::erase(dying, unit);
    }
    // A copy would erase the unit when it is destroyed, and so end the guard early.
    DeathUnderWay(const DeathUnderWay&) = delete;
    DeathUnderWay& operator=(const DeathUnderWay&) = delete;

    const bool Entered;

private:
    std::vector<const Warrior*>& dying;
    const Warrior* unit;
};

} // namespace

void Battle::AddHP(Warrior* warrior, int dhp, Warrior* by, bool finalDhp, std::string_view reason) {
    const RealHPHooks hooks{PrepareAddHPIfTransform, PrepareAddHPBasic, PrepareAddHPMulti, FixAddHPNum,
                            IfUntreatable,           PrepareAddHPFinal};
    // What the deciding hooks queue runs once the new health is written, or at once if the change
    // is refused.
    Actions delayed;
    HPChangeAsked(warrior, dhp, by, finalDhp);
    const auto decided = DecideHPChange(hooks, warrior, dhp, finalDhp, delayed, nullptr);
    HPChangeDecided(warrior, decided.value_or(0));
    if (!decided) return RunAll(delayed);
    dhp = *decided;

    BeforeAddHP(warrior, dhp, by);
    const bool wasAlive = !warrior->IsDead();
    const int unclamped = warrior->HP + dhp;
    warrior->HP = MU::Clamp(unclamped, 0, warrior->MaxHP);
    // With 90 of 100 health, a heal of 25 gives 115 unclamped: health stops at 100 and 15 is
    // reported as overflow.
    if (dhp > 0 && unclamped > warrior->MaxHP) AfterHPOverflow(warrior, unclamped - warrior->MaxHP);
    RunAll(delayed);
    // The hooks hear the decided amount and not what fitted: 25 in that example, though health
    // rose by 10.
    OnAddHP(warrior, dhp, warrior->IsDead());
    AfterAddHP(warrior, dhp, by);

    // Death belongs to the change that found the unit alive. A hook that healed it in the meantime
    // has saved it, and a further blow at 0 health starts nothing here.
    if (!wasAlive || !warrior->IsDead()) return;
    DeathAction die = [this](Warrior* unit, Warrior* killer, std::string_view why) { WarriorDie(unit, killer, why); };
    // Handlers may put another action in place of the death, or empty it, in which case the unit's
    // death steps do not start here.
    BeforeDied(warrior, by, reason, die);
    if (die) die(warrior, by, reason);
}

int Battle::SimulateAddHP(Warrior* warrior, int dhp, Warrior*, bool finalDhp) {
    const SimHPHooks hooks{SimPrepareAddHPIfTransform, SimPrepareAddHPBasic, SimPrepareAddHPMulti, SimFixAddHPNum,
                           SimIfUntreatable,           SimPrepareAddHPFinal};
    // The hooks need a queue to write to, but a forecast must have no effects, so what they queue
    // is dropped.
    Actions neverRun;
    return DecideHPChange(hooks, warrior, dhp, finalDhp, neverRun, nullptr).value_or(0);
}

std::optional<int> Battle::SimulateAddHP(Warrior* warrior, int dhp, Actions& delayed, WalkGauges* walk) {
    const SimHPHooks hooks{SimPrepareAddHPIfTransform, SimPrepareAddHPBasic, SimPrepareAddHPMulti, SimFixAddHPNum,
                           SimIfUntreatable,           SimPrepareAddHPFinal};
    return DecideHPChange(hooks, warrior, dhp, false, delayed, walk);
}

void Battle::ForceAddHP(Warrior* warrior, int dhp) {
    if (warrior->IsDead()) return;
    warrior->HP = MU::Clamp(warrior->HP + dhp, 0, warrior->MaxHP);
    OnAddHP(warrior, dhp, warrior->IsDead());
    // BeforeDied is not raised on this path, so the death cannot be replaced as it can in AddHP.
    if (warrior->IsDead()) WarriorDie(warrior, nullptr, {});
}

void Battle::WarriorDie(Warrior* warrior, Warrior* by, std::string_view reason) {
    // Held to the end of the function, so it also covers the hooks raised in RemoveDead. Other
    // units can still die inside this death.
    const DeathUnderWay death(dying, warrior);
    if (!death.Entered) return;
    BeforeWarriorDying(warrior, by);
    OnWarriorDying(warrior, by);
    RemoveDead(warrior, by, reason);
}

void Battle::Force2Die(Warrior* warrior, Warrior* by, std::string_view reason) {
    const DeathUnderWay death(dying, warrior);
    if (!death.Entered) return;
    // A unit that a hook of its own death brought to 0 is still this death's to finish, for the death that the blow
    // would have started is not entered again.
    const bool wasDead = warrior->IsDead();
    BeforeWarriorDying(warrior, by);
    if (wasDead) return;
    // Written directly, so the hooks that alter or refuse a change of health are not asked.
    warrior->HP = 0;
    OnWarriorDying(warrior, nullptr);
    RemoveDead(warrior, by, reason);
}

void Battle::RemoveDead(Warrior* warrior, Warrior* by, std::string_view reason) {
    // Raised before RemoveWarrior is called, for handlers that need the unit's place on the map.
    AfterWarriorDead(warrior, by, reason);
    RemoveWarrior(warrior, Reason::Dead);
    Observer->CheckOnWarriorDie(*this, warrior);
    if (auto* boss = As<BossNpc>(warrior)) PartsDieOnBossDead(boss);
}

void Battle::PartsDieOnBossDead(BossNpc* boss) {
    for (BossPart* part : boss->Subs) {
        // A part that fell earlier has had its death and must not raise the dying hooks again.
        if (!part->IsDead()) Force2Die(part);
    }
}

void Battle::AddES(Warrior* warrior, int des, Warrior*) {
    BeforeAddES(warrior, des, des);
    ForceAddES(warrior, des);
    AfterAddES(warrior, des);
}

void Battle::ForceAddES(Warrior* warrior, int des) {
    // The shield stays between 0 and its maximum, but OnAddES hears the amount asked for: 8 of 10
    // with 5 added becomes 10, and the hook is told 5.
    warrior->ES = MU::Clamp(warrior->ES + des, 0, warrior->MaxES);
    OnAddES(warrior, des);
}

void Battle::ResetES(int team) {
    // Heard by nobody, a reset only empties the team's shields, which neither the order of the units nor a big unit
    // met at each of its cells can change; this runs for each team every round.
    if (PrepareResetES.Empty() && BeforeResetES.Empty() && OnResetES.Empty() && AfterResetES.Empty()) {
        return Map().ForeachUnitOfTeam(team, [](int, int, Warrior* unit) { unit->ES = 0; });
    }
    Map().ForeachUnitOfTeam(team, [&](int x, int y, Warrior* unit) {
        // A big unit is met once for each of its cells but must be reset once: keeping 50 percent
        // of 40 twice would leave 10 instead of 20.
        if (!BattleMap::MetFirstAt(*unit, {x, y}) || !Allows(PrepareResetES, unit)) return;
        // A percentage of the shield; unless a handler raises it, nothing is kept.
        int kept = 0;
        BeforeResetES(unit, kept);
        // Multiplied before the division, which rounds down: 30 percent of 25 is 750 / 100, so 7.
        unit->ES = std::clamp(kept, 0, 100) * unit->ES / 100;
        OnResetES();
        AfterResetES();
    });
}

void Battle::AddATK(Warrior* warrior, int atk) {
    BeforeAddATK(warrior, atk, atk);
    // Attack has a floor of 0 and no ceiling. An attack of 3 lowered by 5 becomes 0, while the
    // hooks below still hear -5.
    warrior->ATK = std::max(warrior->ATK + atk, 0);
    OnAddATK(warrior, atk);
    AfterAddATK(warrior, atk);
}

void Battle::AddARM(Warrior* warrior, int scale, int arm) {
    if (!Allows(BeforeAddARM, warrior)) return;
    // Taken before either field changes, since the base and the percentage both move and the hooks
    // compare totals.
    const int before = warrior->TotalARM();
    warrior->ARM += arm;
    warrior->ARMInc += scale;
    OnAddARM(warrior, before, warrior->TotalARM());
    // The total is worked out again, because a handler of OnAddARM may have changed it.
    AfterAddARM(warrior, before, warrior->TotalARM());
}

// Keeps the same order as AddARM, so the old total is read before either write.
void Battle::AddRES(Warrior* warrior, int scale, int res) {
    if (!Allows(BeforeAddRES, warrior)) return;
    const int before = warrior->TotalRES();
    warrior->RES += res;
    warrior->RESInc += scale;
    OnAddRES(warrior, before, warrior->TotalRES());
    AfterAddRES(warrior, before, warrior->TotalRES());
}

void Battle::Transform(Warrior* warrior, const std::string& state) {
    BeforeTransfrom(warrior, state);
    warrior->Transform2State(state);
    OnTransfrom(warrior, state);
    AfterTransfrom(warrior, state);
}

bool Battle::LowLife(Warrior* warrior) {
    bool lowLife = warrior->LowLifeInternal();
    // Handlers can overturn the unit's own answer in either direction.
    BeforeLowLife(warrior, lowLife);
    return lowLife;
}

void Battle::Ready2Move(Warrior* warrior, bool& canMove) {
    // Handlers are asked only while the answer is yes, so they can forbid a move but never restore
    // one already ruled out. The two checks below work alike.
    if (canMove) BeforeReady2Move(warrior, canMove);
}

void Battle::Ready2Attack(Warrior* warrior, bool& canAttack) {
    if (canAttack) BeforeReady2Attack(warrior, canAttack);
}

void Battle::Ready2FireSkill(Warrior* warrior, bool& canFireSkill) {
    if (canFireSkill) BeforeReady2FireSkill(warrior, canFireSkill);
}

} // namespace Quorin

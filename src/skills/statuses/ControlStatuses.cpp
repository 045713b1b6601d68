#include "skills/statuses/ControlStatuses.h"

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {

void Freeze::OnAttached() {
    ReplaceBuff();
    Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& modifiers) {
        if (target == Owner) modifiers.Multis.push_back(-50);
    });
    CountDownBuff::OnAttached();
}

void Sleep::OnAttached() {
    Listen(Battle().BeforeAttack, &Sleep::OnBeforeAttack);
    CountDownBuff::OnAttached();
}

void Sleep::OnBeforeAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional) {
    if (UnitOf(main) == Owner) {
        Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        Battle().FlagAttacker(atker, Flag::SuppressCounterAttack);
        Battle().RemoveBuff(this);
    } else if (const auto hit = std::ranges::find(additional, Owner, &TargetWrap::Target); hit != additional.end()) {
        Battle().FlagTarget(atker, *hit, Flag::CriticalAttack);
        Battle().RemoveBuff(this);
    }
}

void SleepAfterActionDone::OnAttached() {
    ListenOnOwnTurn(Battle().AfterActionDone, [this] {
        Battle().GiveBuff("Sleep", Owner);
        Battle().RemoveBuff(this);
    });
}

void Taunt::OnAttached() {
    Listen(Battle().CalculateTargetMultis, [this](Warrior* attacker, Warrior* target, Modifiers& modifiers) {
        if (HalfDamage2Delroy && attacker == Owner && target->ID == "Delroy") modifiers.Multis.push_back(-50);
    });
    CountDownBuff::OnAttached();
}

void Root::OnAttached() {
    Listen(Battle().BeforeReady2Move, [this](Warrior* unit, bool& canMove) {
        if (unit == Owner) canMove = false;
    });
    CountDownBuff::OnAttached();
}

void Blind::OnAttached() {
    Listen(Battle().PrepareAttack, [this](AttackerWrap& atker) {
        if (atker.Attacker == Owner && atker.Has(Flag::CounterAttack) && !atker.Has(Flag::CancelAttack)) {
            Battle().FlagAttacker(atker, Flag::CancelAttack);
        }
    });
    CountDownBuff::OnAttached();
}

void Exhaust::OnAttached() {
    Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
        if (UnitOf(main) == Owner) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
    });
    CountDownBuff::OnAttached();
}

} // namespace Quorin

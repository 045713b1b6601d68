#include "skills/statuses/ProtectiveStatuses.h"

#include "battle/Effect.h"

namespace Quorin {

std::string_view ImmuneBuff::ImmuneBuffID() const {
    constexpr std::string_view prefix = "Immune";
    return std::string_view(ID).substr(prefix.size());
}

void ImmuneBuff::OnAttached() {
    const auto refuse = [this](Buff* buff, Warrior* unit, bool& cancel) {
        if (unit == Owner && buff->ID == ImmuneBuffID()) cancel = true;
    };
    ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, refuse, Owner);
    CountDownBuff::OnAttached();
}

void Inspiration::OnAttached() {
    const auto refuse = [this](Buff* buff, Warrior* unit, bool& cancel) {
        if (unit == Owner && SkillEx::IsDebuff(buff)) cancel = true;
    };
    ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, refuse, Owner);
    CountDownBuff::OnAttached();
}

void Precaution::OnAttached() {
    Listen(Battle().PrepareAddBuffIfResisted, [this](Buff* buff, Warrior* unit, bool& cancel) {
        if (Resist(buff, unit, cancel)) BattleGauges(BT()).Spend(*this);
    });
    // The forecast of a walk spends the layers that the walk will spend; a preview of one status spends none.
    ListenToSim(Battle().SimPrepareAddBuffIfResisted,
                [this](Buff* buff, Warrior* unit, bool& cancel, WalkGauges* walk) {
                    if (walk && walk->Layers(*this) <= 0) return;
                    if (Resist(buff, unit, cancel) && walk) walk->Spend(*this);
                });
    CountDownBuff::OnAttached();
}

bool Precaution::Resist(const Buff* buff, const Warrior* unit, bool& cancel) const {
    if (unit != Owner || cancel || !SkillEx::IsDebuff(buff)) return false;
    cancel = true;
    return true;
}

void DeathWard::RefuseLethalLosses(const std::function<void(WalkGauges&)>& afterwards) {
    const auto refuse = [this, afterwards](Warrior* unit, int dhp, bool& cancel, Actions& delayed,
                                           const WalkGauges& gauges) {
        if (unit != Owner || cancel || dhp > 0 || -dhp < gauges.HP(*Owner) || gauges.Layers(*this) <= 0) return;
        cancel = true;
        if (afterwards) delayed.push_back(ThroughGauges(BT(), afterwards));
    };
    Listen(Battle().PrepareAddHPFinal, [this, refuse](Warrior* unit, int dhp, bool& cancel, Actions& delayed) {
        refuse(unit, dhp, cancel, delayed, BattleGauges(BT()));
    });
    // A walk's forecast asks with the health that the walk leaves, and finds a ward that the walk has spent.
    ListenToSim(Battle().SimPrepareAddHPFinal,
                [this, refuse](Warrior* unit, int dhp, bool& cancel, Actions& delayed, WalkGauges* walk) {
                    const BattleGauges battle(BT());
                    refuse(unit, dhp, cancel, delayed, walk ? *walk : static_cast<const WalkGauges&>(battle));
                });
}

void Blessing::OnAttached() {
    RefuseLethalLosses([this](WalkGauges& gauges) {
        gauges.AddHP(Owner, Owner->MaxHP * 30 / 100);
        gauges.Spend(*this);
    });
    CountDownBuff::OnAttached();
}

void BorrowedTime::WatchForLeaving() {
    Listen(Battle().BeforeWarriorRemoved, [this](Warrior* unit) {
        if (unit == Owner) leaving = true;
    });
}

void ImmortalBarriering::OnAttached() {
    RefuseLethalLosses();
    WatchForLeaving();
    Listen(Battle().BeforeBuffRemoved, [this](Buff* buff, Warrior*, std::string_view reason) {
        if (buff != this || OwnerIsLeaving() || reason == Reason::Dead || reason == Reason::Escaped) return;
        Battle().Force2Die(Owner);
    });
    CountDownBuff::OnAttached();
}

void ImmortalCalling::OnAttached() {
    RefuseLethalLosses();
    WatchForLeaving();
    CountDownBuff::OnAttached();
}

void ImmortalCalling::OnDetached() {
    CountDownBuff::OnDetached();
    if (!Owner->IsDead() && !OwnerIsLeaving()) Battle().Force2Die(Owner);
}

void Invincibility::OnAttached() {
    ListenAlsoInForecasts(Battle().BeforeCalculateDhpAndDes, [this](Warrior*, Warrior* target, DamageMap& damage) {
        if (target == Owner) damage.Physic = damage.Magic = 0;
    });
    CountDownBuff::OnAttached();
}

void Untreatable::OnAttached() {
    const auto block = [this](Warrior* unit, Percents& percents, bool& untreatable) {
        if (unit != Owner) return;
        percents.push_back(-100);
        untreatable = true;
    };
    ListenWithSim(Battle().IfUntreatable, Battle().SimIfUntreatable, block);
    CountDownBuff::OnAttached();
}

} // namespace Quorin

#include "battle/pve/WalkGauges.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/damage/Wraps.h"
#include "battle/factories/SkillFactory.h"
#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"
#include "framework/math/MU.h"

namespace Quorin {
namespace {

/// As the battle clamps its gauges, also for a ceiling that an effect has pushed below 0.
int ClampGauge(int value, int max) {
    return value < 0 ? 0 : std::min(value, max);
}

/// Lends a unit, for as long as it lives, the attributes that its statuses would give it with the layers of a forecast,
/// without the hooks that announce a real change.
class LentAttributes {
public:
    LentAttributes(Warrior& unit, const std::vector<const Buff*>& statuses, const WalkGauges& forecast) : unit(unit) {
        for (const Buff* status : statuses) {
            const auto* moving = As<ISkillWithAttribute>(status);
            if (!moving) continue;
            const ISkillWithAttribute::Shift shift = moving->ShiftFor(forecast.Layers(*status));
            if (!shift.Counter || shift.Percent == 0) continue;
            unit.*shift.Counter += shift.Percent;
            lent.push_back(shift);
        }
    }
    ~LentAttributes() {
        for (const ISkillWithAttribute::Shift& shift : lent) unit.*shift.Counter -= shift.Percent;
    }
    LentAttributes(const LentAttributes&) = delete;
    LentAttributes& operator=(const LentAttributes&) = delete;

private:
    Warrior& unit;
    std::vector<ISkillWithAttribute::Shift> lent;
};

} // namespace

int BattleGauges::Energy() const {
    return battle.Energy;
}

int BattleGauges::CardUsage() const {
    return battle.CardUsage;
}

int BattleGauges::ES(const Warrior& unit) const {
    return unit.ES;
}

int BattleGauges::HP(const Warrior& unit) const {
    return unit.HP;
}

Cell BattleGauges::Position(const Warrior& unit) const {
    return unit.Pos();
}

void BattleGauges::AddEN(int den) {
    battle.AddEN(den);
}

void BattleGauges::ForceAddEN(int den) {
    battle.ForceAddEN(den);
}

void BattleGauges::AddCardUsage(int dv) {
    battle.AddCardUsage(dv);
}

void BattleGauges::ForceAddCardUsage(int dv) {
    battle.ForceAddCardUsage(dv);
}

void BattleGauges::AddES(Warrior* unit, int des) {
    battle.AddES(unit, des);
}

void BattleGauges::ForceAddES(Warrior* unit, int des) {
    battle.ForceAddES(unit, des);
}

void BattleGauges::ForceAddHP(Warrior* unit, int dhp) {
    battle.ForceAddHP(unit, dhp);
}

void BattleGauges::AddHP(Warrior* unit, int dhp) {
    battle.AddHP(unit, dhp);
}

void BattleGauges::GiveBuff(std::string_view id, Warrior* unit, Warrior* by) {
    battle.GiveBuff(id, unit, by);
}

void BattleGauges::DirectDamage(Warrior* attacker, Warrior* target, Damage type, int amount) {
    battle.DirectDamage(attacker, target, {}, type, amount);
}

int BattleGauges::Layers(const Buff& status) const {
    const auto* layered = As<ISkillWithOverlays>(&status);
    return layered ? layered->Layers() : 1;
}

void BattleGauges::Spend(Buff& status) {
    if (auto* layered = As<ISkillWithOverlays>(&status)) {
        layered->SetLayers(layered->Layers() - 1);
        if (layered->Layers() != 0) return;
    }
    battle.RemoveBuff(&status);
}

DelayedAction ThroughGauges(BattlePVE& battle, std::function<void(WalkGauges&)> work) {
    return {[&battle, work] {
                BattleGauges gauges(battle);
                work(gauges);
            },
            work};
}

WalkTally::WalkTally(BattlePVE& battle, const Warrior& walker, Cell end)
    : battle(battle), walker(walker), end(end), energy(battle.Energy), cardUsage(battle.CardUsage) {}

WalkTally::~WalkTally() = default;

const WalkTally::Kept* WalkTally::Find(const Warrior& unit) const {
    const auto found = std::ranges::find(kept, &unit, &Kept::Unit);
    return found == kept.end() ? nullptr : &*found;
}

WalkTally::Kept& WalkTally::Keep(const Warrior& unit) {
    const auto found = std::ranges::find(kept, &unit, &Kept::Unit);
    if (found != kept.end()) return *found;
    kept.push_back(Kept{.Unit = &unit, .HP = unit.HP, .ES = unit.ES});
    return kept.back();
}

int WalkTally::ES(const Warrior& unit) const {
    const Kept* found = Find(unit);
    return found ? found->ES : unit.ES;
}

Cell WalkTally::Position(const Warrior& unit) const {
    return &unit == &walker ? end : unit.Pos();
}

void WalkTally::AddEN(int den) {
    if (!Allows(battle.PreAddEN, den, nullptr)) return;
    battle.BeforeAddEN(den, nullptr, den);
    ForceAddEN(den);
}

void WalkTally::ForceAddEN(int den) {
    energy = ClampGauge(energy + den, battle.MaxEnergy);
}

void WalkTally::AddCardUsage(int dv) {
    battle.BeforeAddCardUsage(dv, dv);
    ForceAddCardUsage(dv);
}

void WalkTally::ForceAddCardUsage(int dv) {
    cardUsage = ClampGauge(cardUsage + dv, battle.MaxCardUsage);
}

void WalkTally::AddES(Warrior* unit, int des) {
    battle.BeforeAddES(unit, des, des);
    ForceAddES(unit, des);
}

void WalkTally::ForceAddES(Warrior* unit, int des) {
    Kept& changed = Keep(*unit);
    changed.ES = MU::Clamp(changed.ES + des, 0, unit->MaxES);
}

int WalkTally::HP(const Warrior& unit) const {
    const Kept* found = Find(unit);
    return found ? found->HP : unit.HP;
}

void WalkTally::ForceAddHP(Warrior* unit, int dhp) {
    Kept& changed = Keep(*unit);
    if (changed.HP > 0) changed.HP = MU::Clamp(changed.HP + dhp, 0, unit->MaxHP);
}

void WalkTally::AddHP(Warrior* unit, int dhp) {
    // The steps of `Battle::AddHP` that a shield can come of: a heal turned into shield instead, a heal past full
    // health, what the rules that answer the change queue, and a heal that lands.
    bool diverted = false;
    battle.SimDivertHP(unit, dhp, diverted, *this);
    if (diverted) return;
    Actions delayed;
    const int decided = battle.SimulateAddHP(unit, dhp, delayed, this).value_or(0);
    const int unclamped = HP(*unit) + decided;
    Keep(*unit).HP = MU::Clamp(unclamped, 0, unit->MaxHP);
    if (decided > 0 && unclamped > unit->MaxHP) battle.SimAfterHPOverflow(unit, unclamped - unit->MaxHP, *this);
    Follow(delayed);
    battle.SimAfterAddHP(unit, decided, *this);
}

void WalkTally::Follow(const Actions& delayed) {
    for (const DelayedAction& action : delayed) {
        if (action.Foreseen) action.Foreseen(*this);
    }
}

int WalkTally::Layers(const Buff& status) const {
    const auto changed = std::ranges::find(layers, &status, &std::pair<const Buff*, int>::first);
    return changed != layers.end() ? changed->second : BattleGauges(battle).Layers(status);
}

void WalkTally::SetLayers(const Buff& status, int left) {
    const auto changed = std::ranges::find(layers, &status, &std::pair<const Buff*, int>::first);
    if (changed != layers.end()) {
        changed->second = left;
    } else {
        layers.emplace_back(&status, left);
    }
}

void WalkTally::Spend(Buff& status) {
    SetLayers(status, Layers(status) - 1);
}

std::vector<const Buff*> WalkTally::Statuses(const Warrior& unit) const {
    const std::vector<Buff*> held = unit.Buffs();
    std::vector<const Buff*> statuses(held.begin(), held.end());
    for (const std::unique_ptr<Skill>& made : landed) {
        if (made->Owner == &unit) statuses.push_back(static_cast<const Buff*>(made.get()));
    }
    return statuses;
}

Buff* WalkTally::Holding(const Warrior& unit, std::string_view id) const {
    if (Buff* held = unit.GetBuffByID(id); held && Layers(*held) > 0) return held;
    for (const std::unique_ptr<Skill>& made : landed) {
        auto* status = static_cast<Buff*>(made.get());
        if (status->Owner == &unit && status->ID == id && Layers(*status) > 0) return status;
    }
    return nullptr;
}

void WalkTally::GiveBuff(std::string_view id, Warrior* unit, Warrior* by) {
    if (HP(*unit) <= 0) return;
    // A status of its own, which the battle never holds, is asked whether it would land.
    std::unique_ptr<Skill> made = SkillFactory::Instance().CreateUnowned(id, unit);
    auto* status = dynamic_cast<Buff*>(made.get());
    if (!status || battle.SimulateAddBuff(status, by, this) != Battle::SimAddBuffResult::Add) return;
    if (const Buff* held = Holding(*unit, id)) {
        // One that lands on a status of its ID only adds its layers to that one, which already answers, as
        // `Warrior::AddOrOverBuffInternal` does.
        const auto* heldLayers = As<ISkillWithOverlays>(held);
        const auto* newLayers = As<ISkillWithOverlays>(status);
        if (heldLayers && newLayers) {
            const int most = std::max(newLayers->MaxOverlays, heldLayers->MaxOverlays);
            SetLayers(*held, MU::Clamp(Layers(*held) + newLayers->Layers(), 0, most));
        }
    } else {
        if (const auto* replacing = As<ISkillWithReplace>(status)) {
            if (const Buff* driven = Holding(*unit, replacing->ReplaceBuffID())) SetLayers(*driven, 0);
        }
        if (Is<AnswersForecasts>(status)) status->AnswerForecasts();
        landed.push_back(std::move(made));
    }
    battle.SimAfterAddBuff(status, by, *this);
}

void WalkTally::DirectDamage(Warrior* attacker, Warrior* target, Damage type, int amount) {
    if (!attacker || !target || battle.Finished) return;
    // The steps of `Battle::DirectDamage` that decide the target's loss, which only answer, as they do for the preview
    // of an attack; the shield that the blow wears down is the tally's. Of what answers the blow once it has landed,
    // the rules that act through the gauges answer its twin, whoever it strikes: a team-mate's pain may shield the
    // walker or fill the energy.
    AttackerWrap atker{.Attacker = attacker};
    TargetWrap hit(target->AsTarget());
    HitChange change;
    {
        const LentAttributes lent(*target, Statuses(*target), *this);
        battle.CalculateDamage(atker, hit, type, amount);
        std::optional<TargetWrap> transfer;
        battle.DamageTrans(transfer, hit, atker, nullptr, type, amount, 0, false);
        const int shield = ES(*target);
        int left = shield;
        change = battle.SplitDamage(attacker, target, hit.Damages.TrueDamage, false, left, shield);
    }
    if (change.des != 0) AddES(target, change.des);
    if (change.dhp != 0 && HP(*target) > 0) AddHP(target, change.dhp);
    hit.dhp = change.dhp;
    hit.des = change.des;
    battle.SimAfterDamaged(&atker, hit, *this);
}

} // namespace Quorin

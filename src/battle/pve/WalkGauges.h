#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Forward.h"
#include "battle/damage/Damage.h"
#include "battle/map/Cell.h"
#include "battle/pve/BattleCard.h"
#include "framework/collections/InlineVector.h"

namespace Quorin {

/// The gauges that the rules of a walk pour into: the battle's own while the walk is made, a tally while it is
/// planned. A rule that acts through them and listens to the walk's Sim hooks too is forecast by the very lines that
/// make it act.
class WalkGauges {
public:
    virtual int Energy() const = 0;
    virtual int CardUsage() const = 0;
    virtual int ES(const Warrior& unit) const = 0;
    /// The unit's health as the walk leaves it so far: a rule that decides on health, or on whether a unit lives,
    /// reads it here.
    virtual int HP(const Warrior& unit) const = 0;
    bool Lives(const Warrior* unit) const { return unit && HP(*unit) > 0; }
    /// Where the unit stands when the walk's cards act: for the walker of a tally, where the walk ends.
    virtual Cell Position(const Warrior& unit) const = 0;

    /// As `BattlePVE::AddEN` for no skill, and its `Force` form.
    virtual void AddEN(int den) = 0;
    virtual void ForceAddEN(int den) = 0;
    /// As `BattlePVE::AddCardUsage`, and its `Force` form.
    virtual void AddCardUsage(int dv) = 0;
    virtual void ForceAddCardUsage(int dv) = 0;
    virtual void AddES(Warrior* unit, int des) = 0;
    virtual void ForceAddES(Warrior* unit, int des) = 0;
    /// As `Battle::ForceAddHP`.
    virtual void ForceAddHP(Warrior* unit, int dhp) = 0;
    /// As `Battle::AddHP` from no one. A tally follows the heal through what answers it, so that the shield that rules
    /// make of it is forecast.
    virtual void AddHP(Warrior* unit, int dhp) = 0;
    /// As `Battle::GiveBuff`. A tally asks whether the status would land and what answers it.
    virtual void GiveBuff(std::string_view id, Warrior* unit, Warrior* by = nullptr) = 0;
    /// As `Battle::DirectDamage` on one target. A tally counts what the target would lose.
    virtual void DirectDamage(Warrior* attacker, Warrior* target, Damage type, int amount) = 0;
    /// The layers that a status has as the walk leaves it so far, 1 for one without layers, and none once it is gone.
    virtual int Layers(const Buff& status) const = 0;
    /// Spends a layer of the status, or the whole of one without layers, as a status does that saves its owner once a
    /// layer. One spent to nothing goes.
    virtual void Spend(Buff& status) = 0;

protected:
    WalkGauges() = default;
    WalkGauges(const WalkGauges&) = default;
    WalkGauges& operator=(const WalkGauges&) = default;
    ~WalkGauges() = default;
};

/// The battle's gauges, for a walk that is being made.
class BattleGauges final : public WalkGauges {
public:
    explicit BattleGauges(BattlePVE& battle) : battle(battle) {}

    int Energy() const override;
    int CardUsage() const override;
    int ES(const Warrior& unit) const override;
    int HP(const Warrior& unit) const override;
    Cell Position(const Warrior& unit) const override;
    void AddEN(int den) override;
    void ForceAddEN(int den) override;
    void AddCardUsage(int dv) override;
    void ForceAddCardUsage(int dv) override;
    void AddES(Warrior* unit, int des) override;
    void ForceAddES(Warrior* unit, int des) override;
    void ForceAddHP(Warrior* unit, int dhp) override;
    void AddHP(Warrior* unit, int dhp) override;
    void GiveBuff(std::string_view id, Warrior* unit, Warrior* by = nullptr) override;
    void DirectDamage(Warrior* attacker, Warrior* target, Damage type, int amount) override;
    int Layers(const Buff& status) const override;
    void Spend(Buff& status) override;

private:
    BattlePVE& battle;
};

/// Queued work that acts through the gauges: the battle's own when the queue is run, a tally's in a forecast.
DelayedAction ThroughGauges(BattlePVE& battle, std::function<void(WalkGauges&)> work);

/// Copies of the energy, the card usage and the shield and health of each unit that the walk's rules change, which a
/// forecast changes in the battle's place. The answers of the hooks that the battle's own gauges consult are asked for
/// here too, and a heal, a status or a blow raises the Sim twins of what answers it, which pour into the tally in turn;
/// nothing else is raised. A status that would land is kept here, never in the battle, and answers the later heals and
/// statuses of the walk as it will then; so do the layers that the walk adds to a unit's statuses, spends or drives
/// off, and a blow at a unit finds the attributes that the walk's statuses would give it.
class WalkTally final : public WalkGauges {
public:
    WalkTally(BattlePVE& battle, const Warrior& walker, Cell end);
    ~WalkTally();
    WalkTally(const WalkTally&) = delete;
    WalkTally& operator=(const WalkTally&) = delete;

    int Energy() const override { return energy; }
    int CardUsage() const override { return cardUsage; }
    int ES(const Warrior& unit) const override;
    int HP(const Warrior& unit) const override;
    Cell Position(const Warrior& unit) const override;
    void AddEN(int den) override;
    void ForceAddEN(int den) override;
    void AddCardUsage(int dv) override;
    void ForceAddCardUsage(int dv) override;
    void AddES(Warrior* unit, int des) override;
    void ForceAddES(Warrior* unit, int des) override;
    void ForceAddHP(Warrior* unit, int dhp) override;
    void AddHP(Warrior* unit, int dhp) override;
    void GiveBuff(std::string_view id, Warrior* unit, Warrior* by = nullptr) override;
    void DirectDamage(Warrior* attacker, Warrior* target, Damage type, int amount) override;
    int Layers(const Buff& status) const override;
    void Spend(Buff& status) override;

private:
    /// A unit's health and shield as the walk leaves them, once one of its rules has changed either.
    struct Kept {
        const Warrior* Unit = nullptr;
        int HP = 0;
        int ES = 0;
    };

    const Kept* Find(const Warrior& unit) const;
    Kept& Keep(const Warrior& unit);
    /// The status of this ID that the unit holds, in the battle or in the tally, to which another one would add.
    Buff* Holding(const Warrior& unit, std::string_view id) const;
    /// What the unit holds in the battle, then what lands on it in the tally.
    std::vector<const Buff*> Statuses(const Warrior& unit) const;
    void SetLayers(const Buff& status, int layers);
    /// Runs what the rules that answered a change queued, where it acts only through the gauges.
    void Follow(const Actions& delayed);

    BattlePVE& battle;
    const Warrior& walker;
    const Cell end;
    int energy = 0;
    int cardUsage = 0;
    /// In the order in which the walk first changes them; a walk's rules reach a handful of units.
    InlineVector<Kept, 4> kept;
    std::vector<std::unique_ptr<Skill>> landed;
    /// The layers of the statuses whose layers the walk changes, as it leaves them.
    std::vector<std::pair<const Buff*, int>> layers;
};

/// What a planned walk is forecast to leave: the energy and the walker's shield, and the shield before the walker
/// picks up the map item where the walk ends, which comes after any pattern skill that the walk completes.
struct WalkEstimate {
    int EN = 0;
    int ES = 0;
    int ESBeforeItem = 0;
};

} // namespace Quorin

#pragma once

#include <optional>
#include <string_view>

#include "battle/Forward.h"
#include "battle/damage/Damage.h"
#include "data/TileType.h"

// What a skill can do, declared by deriving from these and tested with `Is<T>` and `As<T>`. Each brings its own
// fields, which the skill table sets by name. The presets (`Harmful`, `Layered`, `Deals`) spare a constructor.
// Having an owner needs no capability: see `Skill::Owner`.

namespace Quorin {

// Statuses

/// A status that is good or bad for its owner, and so can be cleansed, stolen or refused.
struct ISkillBuffOrDebuff {
    bool Debuff = false;
};
struct Helpful : ISkillBuffOrDebuff {};
struct Harmful : ISkillBuffOrDebuff {
    Harmful() : ISkillBuffOrDebuff{true} {}
};

/// A status whose `OnAttached` does nothing but listen, so that a forecast which plans to attach it can hear its
/// answers from a copy that the battle never holds (`Buff::AnswerForecasts`).
struct AnswersForecasts {};

/// Moves one of its owner's attribute counters by its layers.
class ISkillWithAttribute {
public:
    struct Shift {
        int Warrior::*Counter = nullptr;
        int Percent = 0;
    };
    /// What `layers` layers would add to the counter beyond what the status has added so far, or nothing where a rule
    /// would refuse the change: a forecast that plans the layers lends them to the owner while it reckons a blow.
    virtual Shift ShiftFor(int layers) const = 0;

protected:
    ~ISkillWithAttribute() = default;
};

/// Its owner cannot move, attack, cast or strike back.
struct ISkillWithControl {};

/// Adding it again adds to its layers.
class ISkillWithOverlays {
public:
    int MaxOverlays;

    int Layers() const { return layers; }
    virtual void SetLayers(int value) { layers = value; }
    /// Called after stacking has changed the layers.
    virtual void UpdateOwnerAttrs() {}

protected:
    ISkillWithOverlays(int initial, int max) : MaxOverlays(max), layers(initial) {}
    ~ISkillWithOverlays() = default;

private:
    int layers;
};
template <int Initial, int Max>
class Layered : public ISkillWithOverlays {
protected:
    Layered() : ISkillWithOverlays(Initial, Max) {}
    ~Layered() = default;
};

/// A status that drives another off its owner.
class ISkillWithReplace {
public:
    virtual std::string_view ReplaceBuffID() const = 0;
    /// Removes that status; the class calls it when it is attached.
    void ReplaceBuff();

protected:
    ~ISkillWithReplace() = default;
};

/// Carried by the status "Taunt".
struct ISkillWithTaunt {
    Warrior* TauntBy = nullptr;
};

/// A counter shown on the skill's icon.
struct ISkillWithCountNum {
    int CountNum = 0;
};

// Aiming

/// Cast at a cell, which is stored here just before `Fire`.
struct ISkillWithPosSel {
    int TX = 0;
    int TY = 0;
};

/// Replaces the owner's attack range.
struct ISkillWithRange {
    Distances Range;
};

/// Aimed in a direction rather than at a unit.
struct ISkillWithSelDirect {
    int DirectRange = 0;
};

class ISkillWithTargetFilter {
public:
    /// `obj` is null for an empty cell.
    virtual bool TargetFilter(BattleMapObj* obj) const = 0;

protected:
    ~ISkillWithTargetFilter() = default;
};

class ISkillWithTileFiter {
public:
    virtual bool TileFilter(int x, int y, TileType tile) const = 0;

protected:
    ~ISkillWithTileFiter() = default;
};

// Damage

/// A skill given to `Battle::Attack` needs this, and `ISkillWithAXY` or `ISkillSpecialCalculate` for the amount.
struct ISkillWithDirectDamage {
    Damage DamageType = Damage::Physic;
};
template <Damage Type>
struct Deals : ISkillWithDirectDamage {
    Deals() : ISkillWithDirectDamage{Type} {}
};

/// The skill's strength is A + X% of ATK + Y% of POW.
struct ISkillWithAXY {
    int A = 0;
    int X = 0;
    int Y = 0;
};

/// The skill's strength has a formula of its own.
class ISkillSpecialCalculate {
public:
    /// Overridden by those that deal damage.
    virtual std::optional<int> SpecialDamage(const Warrior* /*attacker*/) const { return std::nullopt; }

protected:
    ~ISkillSpecialCalculate() = default;
};

struct ISkillWithDotDamage {
    Damage DamageType = Damage::Physic;
};

struct ISkillWithFixedDamage {
    int DamageNum = 0;
};

struct ISkillWithMaxHpPercentDamage {
    int Percent = 0;
};

/// Does not attack with a damage value of its own.
struct ISkillWithoutAttack {};

/// Answers an attack (`CounterAttack`, `BackToBackBuff`): its strike is a normal attack, and never an assault.
struct ICounterStrike {};

/// A ground buff that lets a team strike back at any distance (`BackNoRangeBuff`), so that range alone does not make
/// an attack on that team an assault.
class IRangeFreeCounter {
public:
    virtual int CounteringTeam() const = 0;

protected:
    ~IRangeFreeCounter() = default;
};

} // namespace Quorin

#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/frames/Rune.h"
#include "battle/frames/TrialBattleEffect.h"
#include "battle/records/EquipRegistry.h"
#include "framework/ClassRegistry.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// The skill table's "Range": each digit that is not 0, from the last, stands for a distance. 101 is {1, 3}.
Distances DecodeRange(int digits);

/// Everything made from an ID and an owner: active skills, passives, companions, statuses, channels.
class SkillRegistry : public ClassRegistry<Skill, Warrior*> {
public:
    /// The parameters of the class's frame and capabilities come by themselves; name only its own with `Param`.
    template <class T, class... Fixed>
    Registration<T> Add(std::string id, Fixed... fixed) {
        auto added = ClassRegistry::Add<T>(std::move(id), fixed...);
        if constexpr (std::derived_from<T, ActiveSkill>) added.Param("FireCost", &ActiveSkill::SetFireCost);
        if constexpr (std::derived_from<T, CountDownBuff>) {
            added.Param("RoundNum", &CountDownBuff::RoundNum).Param("MaxRoundNum", &CountDownBuff::MaxRoundNum);
        }
        if constexpr (std::derived_from<T, Channeling>) {
            added.Param("MaxCount", &Channeling::MaxCount).Param("BreakTime", &Channeling::BreakTime);
        }
        if constexpr (std::derived_from<T, ISkillWithOverlays>) {
            added.Param("Layers", &ISkillWithOverlays::SetLayers);
            added.Param("MaxOverlays", &ISkillWithOverlays::MaxOverlays);
        }
        if constexpr (std::derived_from<T, ISkillWithAXY>) {
            added.Param("A", &ISkillWithAXY::A).Param("X", &ISkillWithAXY::X).Param("Y", &ISkillWithAXY::Y);
        }
        if constexpr (std::derived_from<T, ISkillWithRange>) {
            added.Param("Range", [](ISkillWithRange& skill, int digits) { skill.Range = DecodeRange(digits); });
        }
        if constexpr (std::derived_from<T, ISkillWithSelDirect>) {
            added.Param("DirectRange", &ISkillWithSelDirect::DirectRange);
        }
        if constexpr (std::derived_from<T, ISkillWithCountNum>) added.Param("CountNum", &ISkillWithCountNum::CountNum);
        if constexpr (std::derived_from<T, ISkillWithFixedDamage>) {
            added.Param("DamageNum", &ISkillWithFixedDamage::DamageNum);
        }
        if constexpr (std::derived_from<T, ISkillWithMaxHpPercentDamage>) {
            added.Param("Percent", &ISkillWithMaxHpPercentDamage::Percent);
        }
        return added;
    }
};

class RuneRegistry : public ClassRegistry<Rune> {
public:
    /// What a rune does to one skill, made on a copy that belongs to no battle. False when the skill is not of the
    /// class that the rune changes.
    using SkillChange = std::function<bool(Skill&)>;

    /// Returned by `Edit` and `Switch`, so that a rune whose change the panels may show is marked where it is made.
    template <class T, class Change>
    class Showing {
    public:
        Showing(RuneRegistry& runes, std::string id, Change change)
            : runes(runes), id(std::move(id)), change(std::move(change)) {}

        /// The change touches nothing but its skill: the panels make it on a copy of the skill to show the cost and
        /// the card pattern that the battle will give.
        void Shown() { runes.AddShown<T>(id, change); }
        /// Only `part` shows on the skill and is made on the copy in place of the whole change, which must call it.
        template <class Part>
        void Shown(Part part) {
            runes.AddShown<T>(id, std::move(part));
        }

    private:
        RuneRegistry& runes;
        std::string id;
        Change change;
    };

    /// See `EditRune`. Every rune has its own copy of `change`, so a mutable lambda can keep what the undo needs.
    template <class T, class Change>
    Showing<T, Change> Edit(std::string id, int slot, Change change) {
        Add<EditRune<T, Change>>(id, slot, change);
        return {*this, std::move(id), std::move(change)};
    }

    /// A rune that only turns on a bool field of a skill, or calls its switch method. A field is shown by itself.
    template <class T, class Member>
    auto Switch(std::string id, int slot, Member T::*member) {
        auto shown = Edit<T>(std::move(id), slot, [member](T& skill, bool on) {
            if constexpr (std::is_function_v<Member>) {
                (skill.*member)(on);
            } else {
                skill.*member = on;
            }
        });
        if constexpr (!std::is_function_v<Member> && !std::is_same_v<T, Hero>) shown.Shown();
        return shown;
    }

    /// A rune that gives an active skill another cost, and may turn on a bool field of it too. Shown by itself.
    template <class T>
    void Reprice(std::string id, int slot, int cost, bool T::*field = nullptr) {
        Edit<T>(std::move(id), slot, [cost, field, before = 0](T& skill, bool on) mutable {
            if (on) before = skill.FireCost();
            skill.SetFireCost(on ? cost : before);
            if (field) skill.*field = on;
        }).Shown();
    }

    /// Null for a rune that the panels cannot show on its skill alone.
    const SkillChange* ShownOnSkill(std::string_view id) const { return shown.Find(id); }

private:
    /// Each call makes a fresh copy of `change`, so what a mutable one keeps for its undo never carries over.
    template <class T, class Change>
    void AddShown(const std::string& id, Change change) {
        shown.Set(id, [change](Skill& skill) {
            T* subject = dynamic_cast<T*>(&skill);
            if (!subject) return false;
            Change fresh = change;
            fresh(*subject, true);
            return true;
        });
    }

    OrderedMap<std::string, SkillChange> shown;
};

/// The classes that data names by ID. `RegisterAllEffects` fills it and the skill factory keeps it.
struct EffectRegistry {
    /// Starts with what the rules themselves bring: "CounterAttack" and "CardATK".
    EffectRegistry();

    SkillRegistry Skills;
    RuneRegistry Runes;
    ClassRegistry<BattleBuff, Battle&> BattleBuffs;
    ClassRegistry<TrialBattleEffect> BattleEffects;
    EquipRegistry Equipment;
};

} // namespace Quorin

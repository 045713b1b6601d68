#pragma once

#include "data/GameData.h"
#include "support/battle/Skirmish.h"

namespace Quorin {

/// The heroes of the game's table, with figures that are easy to follow: 1000 health, room for 200 shield, no defences
/// or counter-attack, and a blow of 100. Their skills strike for 200 and cost 40, and attack cards add nothing.
class PlainFigures : public BattleTest {
protected:
    using Runes = std::vector<std::string>;
    static inline const Runes AllRunes{"all"};

    PlainFigures() {
        Tune("CardATK", {{"ATK", 0}});
        Clear();
    }

    void Clear() {
        SkirmishSetup setup;
        setup.Idols.Set("ATK", 0);
        Reset(setup);
    }

    Actor<Hero> AddKit(const std::string& id, const Runes& runes = {}, UnitSetup unit = {}) {
        const WarriorConfig row = Data().Heros.At(id);
        for (const std::string& skill : *row.Skills) Flatten(skill);

        unit.ID = id;
        unit.Runes = runes == AllRunes ? row.Runes : runes;
        unit.MaxHP = unit.MaxHP.value_or(1000);
        unit.MaxES = unit.MaxES.value_or(200);
        unit.ATK = row.AttackType == "magic" ? 0 : 100;
        unit.POW = row.AttackType == "physic" ? 0 : 100;
        unit.ARM = unit.ARM.value_or(0);
        unit.RES = unit.RES.value_or(0);
        unit.Counters = unit.Counters.value_or(false);
        return AddHero(unit);
    }

    void Flatten(const std::string& skill) {
        const Table<int> numbers = Data().Skills.GetOr(skill, {});
        if (numbers.Contains("A")) Tune(skill, {{"A", 200}, {"X", 0}, {"Y", 0}});
        if (numbers.Contains("FireCost")) Tune(skill, {{"FireCost", 40}});
    }

    /// One more attack, whether or not the unit has acted.
    void Strike(Unit attacker, Unit target, std::string_view cards = {}) {
        Ready(attacker);
        Attack(attacker, target, cards.empty() ? Route() : Spending(attacker, cards));
    }

    void Heal(Unit unit, int amount) {
        Arrange([&] { Battle().AddHP(unit, amount); });
    }

    int HandSize() { return static_cast<int>(Battle().AvailableCards.size()); }
    int Cost(Unit caster) { return Battle().GetSkillCost(caster, caster->GetDefaultActiveSkill()).Cost.Amount; }
    /// The counter on the icon of the unit's skill.
    static int Count(const Warrior* unit) {
        const auto* active = unit->GetActiveSkill<ISkillWithCountNum>();
        return (active ? active : unit->GetBuffSkill<ISkillWithCountNum>())->CountNum;
    }
};

} // namespace Quorin

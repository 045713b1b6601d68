/*
 * Renders a battle as text: first the turn and gauges, then cards and ground buffs, then one line
 * for each map object in scan order. Overloads of `Describe` turn a card or a skill into a phrase,
 * `List` joins these in brackets, and `DescribeUnit` adds stats and skills to the line of a unit.
 * The battle is only read, so taking a digest does not disturb its course.
 */
#include "battle/messages/BattleDigest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <typeinfo>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Boss.h"

namespace Quorin {
namespace {

// A null card still prints, as "-", so the other entries keep their places in the list.
std::string Describe(const BattleCard* card) {
    return card ? fmt::format("{}:{}", card->Name, card->IdolValue) : "-";
}

std::string Describe(const Skill* skill) {
    // A skill without an ID is named by its type. The spelling of `typeid` names is up to the
    // compiler, so such digests compare reliably only between builds that spell them alike.
    std::string text = skill->ID.empty() ? typeid(*skill).name() : skill->ID;
    // The tests are independent, not alternatives: a skill that has both rounds and layers shows
    // both, as in " rounds 2 layers 3".
    if (const auto* timed = As<CountDownBuff>(skill)) text += fmt::format(" rounds {}", timed->RoundNum);
    if (const auto* layered = As<ISkillWithOverlays>(skill)) text += fmt::format(" layers {}", layered->Layers());
    if (const auto* counted = As<ISkillWithCountNum>(skill)) text += fmt::format(" count {}", counted->CountNum);
    if (const auto* spell = As<Channeling>(skill))
        text += fmt::format(" turn {} breaks {}", spell->Count, spell->Breaked);
    if (const auto* strike = As<PatternSkillWithAttackTarget>(skill); strike && strike->IsArmed()) text += " armed";
    return text;
}

template <class Item>
std::string List(const std::vector<Item*>& items) {
    std::vector<std::string> texts;
    for (const Item* item : items) texts.push_back(Describe(item));
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

std::string DescribeUnit(const Warrior& unit) {
    // `{:+}` always writes the sign, so an ATK of 10 with an ATKInc of 20 reads "ATK 10+20%", and
    // with -5 it reads "ATK 10-5%".
    std::string text = fmt::format(
        " team {} HP {}/{} ES {}/{} ATK {}{:+}% POW {}{:+}% ARM {}{:+}% RES {}{:+}% crit {} {} range {} move {} "
        "tiles {:x} state '{}'{} {}",
        unit.Team, unit.HP, unit.MaxHP, unit.ES, unit.MaxES, unit.ATK, unit.ATKInc, unit.POW, unit.POWInc, unit.ARM,
        unit.ARMInc, unit.RES, unit.RESInc, unit.Crit, unit.AttackType, fmt::join(unit.AttackRange, ","),
        unit.MoveRange, static_cast<int>(unit.StandableTiles), unit.State, unit.ActionDone ? " acted" : "",
        List(unit.AllSkills()));
    if (const auto* boss = As<BossNpc>(&unit)) {
        for (const auto& [form, hp] : boss->BossStates) text += fmt::format(" {} {}", form, hp);
    }
    return text;
}

} // namespace

std::string BattleDigest(const BattlePVE& battle) {
    // A copy, because `Next()` advances the generator: drawing from the battle's own would change
    // every later roll.
    SRandom generator = battle.SRand;
    std::string text = fmt::format("map {} round {} team {}{} next draw {}\n", battle.Map().Name, battle.RoundNum,
                                   battle.CurrentTeam, battle.Finished ? " finished" : "", generator.Next());
    text += fmt::format("energy {}/{} card usage {}/{}\n", battle.Energy, battle.MaxEnergy, battle.CardUsage,
                        battle.MaxCardUsage);
    text += fmt::format("hand {} stash {} of {}\n", List(battle.AvailableCards), battle.StashedNum,
                        List(battle.StashedCards));
    text += fmt::format("ground {}\n", List(battle.GroundBuffs));

    std::vector<const BattleMapObj*> met;
    battle.Map().ForeachObjs([&](int x, int y, const BattleMapObj* obj) {
        // A big object is met on each cell it covers; only the first meeting writes a line, with
        // that cell's position.
        if (std::ranges::count(met, obj) > 0) return;
        met.push_back(obj);
        const auto* unit = As<Warrior>(obj);
        text += fmt::format("{},{} #{} {}{}\n", x, y, obj->IDInMap, obj->ID, unit ? DescribeUnit(*unit) : "");
    });
    return text;
}

} // namespace Quorin

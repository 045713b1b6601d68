/*
 * Puts a unit into another form by overwriting its range and stats, then exchanging buffs, with
 * the form read from the state table.
 */
#include "battle/factories/StateFactory.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "data/GameData.h"
#include "framework/Assert.h"

namespace Quorin::StateFactory {

Warrior* Transform2State(Warrior* unit, std::string_view state) {
    const StateConfig* form = GetCfg(state, GameData::Instance().States);
    FC::Assert(form != nullptr, [&] { return fmt::format("no such state: {}", state); });

    if (form->AttackRange) unit->AttackRange = *form->AttackRange;
    // Zero means no change and a negative value means zero: 12 sets 12, 0 keeps the old attack, -1
    // sets 0. `POW` follows the same rule.
    if (form->ATK != 0) unit->ATK = std::max(form->ATK, 0);
    if (form->POW != 0) unit->POW = std::max(form->POW, 0);
    // Removal comes first, so an ID in both lists is still given afterwards.
    for (const auto& id : form->Buffs2Remove) unit->Battle().RemoveBuffByID(unit, id);
    // The unit itself is the source of the buffs of its new form.
    for (const auto& id : form->Buffs2Add) unit->Battle().GiveBuff(id, unit, unit);
    return unit;
}

} // namespace Quorin::StateFactory

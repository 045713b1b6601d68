/*
 * Picks a unit's standing animation; a boss part is first swapped for its master, whose anger then
 * decides.
 */
#include "client/battle/stage/WarriorAniNameDefine.h"

#include "battle/units/Boss.h"
#include "skills/bosses/Anger.h"

namespace Quorin {

std::string_view WarriorAniNameDefine::IdleAni(const Warrior* unit) {
    if (const auto* part = As<BossPart>(unit)) unit = part->Master;
    return Is<BossNpc>(unit) && unit->GetBuffSkill<Quorin::Anger>() ? AngerIdle : Idle;
}

} // namespace Quorin

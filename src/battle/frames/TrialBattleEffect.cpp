/*
 * Looks up a difficulty effect's strength by its ID and level, and gives the defaults for its side
 * and the battles it applies to.
 */
#include "battle/frames/TrialBattleEffect.h"

#include <fmt/format.h>

#include <utility>

#include "battle/factories/SkillFactory.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/math/MU.h"

namespace Quorin {

const BattleEffectInfo* TrialBattleEffect::Info() const {
    return SkillFactory::GetBattleEffectInfo(ID);
}

int TrialBattleEffect::P() const {
    const BattleEffectInfo* info = Info();
    // Both checks come before the array is read: a missing row would be a null pointer, and a
    // level out of range a bad index.
    FC::Assert(info != nullptr, [&] { return "Config/battleeffect has no row " + ID; });
    FC::Assert(Lv >= 1 && Lv <= Levels, [&] { return fmt::format("the battle effect {} has no level {}", ID, Lv); });
    // Levels count from 1 and the array from 0, so level 3 reads entry 2.
    return info->ps()[Lv - 1];
}

void TrialBattleEffect::LevelUp() {
    const int before = std::exchange(Lv, MU::ClampLR(Lv + 1, 1, Levels));
    Log::Info(fmt::format("{} lv from {} to {}", ID, before, Lv));
}

int TrialBattleEffect::Team() const {
    return Teams::Enemy;
}

bool TrialBattleEffect::EffectiveInBattle(const BattlePVE* battle) const {
    // Without a battle the effect counts as effective; only an escape battle turns it off.
    return !battle || !battle->IsEscapeBattle();
}

} // namespace Quorin

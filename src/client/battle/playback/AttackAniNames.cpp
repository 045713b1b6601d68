/*
 * Chooses the animation name for a blow, in the close-up or on the map. Each function tests its
 * special cases first and leaves the rest to Usual, where a blow without a skill or a
 * counter-strike is an attack, a boss has an animation per skill, and other units share one cast.
 */
#include "client/battle/playback/AttackAniNames.h"

#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/ISkillWithAuraOfDoom.h"
#include "battle/units/Boss.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/media/ClientRes.h"

namespace Quorin::AttackAniNames {
namespace {

const std::string Attack(WarriorAniNameDefine::Attack);
const std::string Cast(WarriorAniNameDefine::Skill);

bool IsPlainBlow(const Skill* skill) {
    return !skill || Is<ICounterStrike>(skill);
}

std::string Usual(const Warrior& attacker, const Skill* skill) {
    if (IsPlainBlow(skill)) return Attack;
    return Is<BossNpc>(&attacker) ? ClientRes::ResID(skill->ID) : Cast;
}

} // namespace

std::string InCloseUp(const Warrior& attacker, const Skill* skill) {
    const std::string_view id = skill ? std::string_view(skill->ID) : "";
    // The order matters: these ids win over the boss rule in Usual. A null skill matches none of
    // them and ends as a plain attack.
    if (id == "WarsongSingle") return "WarsongSingle";
    if (id == "EarthquakeBoss") return "Earthquake";
    if (id == "BloodMageState" || id == "DragonsState" || id == "ShadowState") return Attack;
    if (id == "HailOfArrows" && attacker.ID == "Yuly") return Attack;
    return Usual(attacker, skill);
}

std::string OnMap(const Warrior& attacker, const Skill* skill) {
    // Channeling is tested first, so such a skill keeps its own animation even if it also has the
    // aura.
    if (Is<Channeling>(skill)) return ClientRes::ResID(skill->ID);
    if (Is<ISkillWithAuraOfDoom>(skill) && !Is<BossNpc>(&attacker)) return "AuraOfDoom";
    return Usual(attacker, skill);
}

// Leaves out the special cases of OnMap: for an aura skill of a unit that is no boss, OnMap names
// "AuraOfDoom" and this names the common cast.
std::string AwaitedOnMap(const Warrior& attacker, const Skill* skill) {
    return Usual(attacker, skill);
}

} // namespace Quorin::AttackAniNames

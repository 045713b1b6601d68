/*
 * Works out a unit's attack and defence by damage type, and asks the battle whether it may move,
 * attack, use a skill or take a buff. Those questions start from the unit's own state and then go
 * through the battle, so the answer can depend on more than the unit.
 */
#include "battle/units/Warrior.h"

#include <utility>

#include "battle/ai/AIUtils.h"
#include "battle/factories/SkillFactory.h"
#include "battle/factories/StateFactory.h"
#include "battle/rules/Battle.h"
#include "battle/units/Boss.h"
#include "framework/Assert.h"

namespace Quorin {

Damage Warrior::AttackDamageType() const {
    const auto type = ParseDamage(AttackType);
    FC::Assert(type.has_value(), [&] { return "unknown attacking type: " + AttackType; });
    return *type;
}

int Warrior::BasicAttackValue() const {
    const Damage type = AttackDamageType();
    // With 10 attack and 5 power, physical gives 10 + 2 = 12, magic 5 + 5 = 10, and other types 15
    // / 2 = 7; halves are rounded towards zero.
    if (type == Damage::Physic) return TotalATK() + TotalPOW() / 2;
    if (type == Damage::Magic) return TotalATK() / 2 + TotalPOW();
    return (TotalATK() + TotalPOW()) / 2;
}

int Warrior::GetEstimatedDefence(std::string_view attackType) const {
    const auto type = ParseDamage(attackType);
    if (type == Damage::Physic) return TotalARM();
    if (type == Damage::Magic) return TotalRES();
    // Also the answer for a type that cannot be parsed: unlike `AttackDamageType`, this does not
    // assert.
    return (TotalARM() + TotalRES()) / 2;
}

bool Warrior::CanFly() const {
    return Matches(StandableTiles, TileType::Obstacle);
}

void Warrior::GetSimulateData() {
    simulateHP = HP;
    simulateES = ES;
}

void Warrior::Transform2State(std::string state) {
    // Runs while `State` still names the old form; the new name is moved in only afterwards, since
    // the call needs it too.
    StateFactory::Transform2State(this, state);
    State = std::move(state);
}

bool Warrior::CanMove() {
    bool can = IsFreeToAct() && MoveRange > 0;
    // Raised even when the unit is already known to be unable to move.
    Battle().Ready2Move(this, can);
    return can;
}

bool Warrior::CanAttack() {
    bool can = IsFreeToAct();
    Battle().Ready2Attack(this, can);
    return can;
}

bool Warrior::CanFireSkill() {
    bool can = IsFreeToAct();
    Battle().Ready2FireSkill(this, can);
    return can;
}

bool Warrior::CanBeControled(const Buff* buff) {
    return CanBeControled(buff->ID);
}

bool Warrior::CanBeControled(std::string_view buffID) {
    // Bosses and their parts are ruled out first, which spares them making the trial buff in
    // `ImmuneBuff`.
    return !Is<BossNpc>(this) && !Is<BossPart>(this) && !ImmuneBuff(buffID);
}

bool Warrior::ImmuneBuff(std::string_view buffID) {
    // A buff made only for this question: the battle simulates adding it, and it is freed on
    // return.
    const auto probe = SkillFactory::Instance().CreateUnowned(buffID, this);
    Buff* buff = As<Buff>(probe.get());
    FC::Assert(buff != nullptr, [&] { return "not a buff: " + probe->ID; });
    return Battle().SimulateAddBuff(buff) == Quorin::Battle::SimAddBuffResult::Immuned;
}

Npc::Npc(Quorin::Battle* battle, const std::optional<std::string>& aiType) : Warrior(battle) {
    AddKind(Kind);
    // Without a type `AI` is not set here, so code that uses it must allow for that.
    if (!aiType) return;
    AI = std::make_unique<WarriorAI>(WarriorAI{this});
    AIUtils::Build(*AI, *aiType);
}

} // namespace Quorin

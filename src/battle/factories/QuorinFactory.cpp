/*
 * Builds the factories from one set of registered classes and creates battle-wide buffs, which it
 * hands to the battle that will own them.
 */
#include "battle/factories/QuorinFactory.h"

#include "battle/factories/BattleFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/records/EquipFactory.h"
#include "battle/rules/Battle.h"

namespace Quorin {

// Members are built in the order the class declares them: `equips` takes the equipment classes out
// first, then `skills` takes the rest. With those two swapped, `equips` would read from a registry
// already moved away.
QuorinFactory::QuorinFactory(EffectRegistry classes)
    : equips(std::make_unique<Quorin::EquipFactory>(std::move(classes.Equipment))),
      skills(std::make_unique<Quorin::SkillFactory>(std::move(classes))),
      warriors(std::make_unique<Quorin::WarriorFactory>()),
      battles(std::make_unique<Quorin::BattleFactory>()) {}

// Defined here because the owned factories are only declared in the header, and `unique_ptr` needs
// the whole type to delete one.
QuorinFactory::~QuorinFactory() = default;

BattleBuff* QuorinFactory::CreateObj(std::string_view id, Battle& battle) {
    try {
        auto buff = SkillFactory().Classes.BattleBuffs.Create(id, battle);
        return buff ? battle.Adopt(std::move(buff)) : nullptr;
    } catch (const std::exception& error) {
        Log::Info(fmt::format("{0}构造异常,构造函数{1},参数类型{2},参数{3}  {4}", id, id, "Battle", battle.BtType,
                              error.what()));
        return nullptr;
    }
}

} // namespace Quorin

#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "battle/Forward.h"
#include "framework/ClassRegistry.h"
#include "framework/Log.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class BattleBuff;
class BattleFactory;
class EquipFactory;
class SkillFactory;
class WarriorFactory;
struct EffectRegistry;

/// Owns the factories, which build from the current `GameData`. Start-up is two lines:
///
///     GameData data;
///     QuorinFactory factories(RegisterAllEffects());
class QuorinFactory : public SingleInstance<QuorinFactory> {
public:
    explicit QuorinFactory(EffectRegistry classes);
    ~QuorinFactory();

    static Quorin::EquipFactory& EquipFactory() { return *Instance().equips; }
    static Quorin::SkillFactory& SkillFactory() { return *Instance().skills; }
    static Quorin::WarriorFactory& WarriorFactory() { return *Instance().warriors; }
    static Quorin::BattleFactory& BattleFactory() { return *Instance().battles; }

    /// Null, after a line in the log, for an unknown ID.
    template <class Base>
    static std::unique_ptr<Base> CreateObj(const ClassRegistry<Base>& classes, std::string_view id) {
        auto object = classes.Create(id);
        if (!object) Log::Info(fmt::format("type doesn't exist : {}", id));
        return object;
    }
    /// A battle-wide rule of the run, owned by the battle and not yet attached. Null for an unknown ID and, after a
    /// line in the log, when its constructor fails.
    static BattleBuff* CreateObj(std::string_view id, Battle& battle);

private:
    std::unique_ptr<Quorin::EquipFactory> equips;
    std::unique_ptr<Quorin::SkillFactory> skills;
    std::unique_ptr<Quorin::WarriorFactory> warriors;
    std::unique_ptr<Quorin::BattleFactory> battles;
};

} // namespace Quorin

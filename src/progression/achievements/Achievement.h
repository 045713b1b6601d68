#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/Forward.h"
#include "battle/damage/Wraps.h"
#include "battle/rules/WinInfo.h"
#include "framework/bytes/SerializableData.h"
#include "progression/achievements/AchievementType.h"

namespace Quorin {

class ITrialElem;
class Player;
class PlayerInfo;

enum class A_CheckPoint {
    None,
    GameEnd,
    BattleEnd,
    AttackEnd,
    AddWarrior,
    WarriorDie,
    GetItemInGame,
    BreakChanneling,
    UseCardFunc,
    SelectAwardCard,
    Raise,
};
enum class A_ResetPoint { None, GameStart, BattleStart };

/// By party slot.
using HeroHPPercents = std::array<int, 4>;

/// A one-time feat. The manager calls only the check of its `CheckPoint`, which returns true when it is reached.
class Achievement : public SerializableData {
public:
    /// Null, and logged, for a number that names no achievement.
    static std::unique_ptr<Achievement> CreateAchievement(Quorin::AchievementType type);

    bool Done = false;

    virtual Quorin::AchievementType AchievementType() const = 0;
    virtual A_CheckPoint CheckPoint() const = 0;
    virtual A_ResetPoint ResetPoint() const = 0;

    // In a battle the profile may be null.

    virtual bool CheckOnGameEnd(const Player&) { return false; }
    virtual bool CheckOnBattleEnd(const PlayerInfo&, const std::string& /*battleType*/, WinInfo,
                                  const HeroHPPercents&) {
        return false;
    }
    virtual bool CheckOnAttackEnd(const Player*, Battle&, int /*attackID*/, const AttackerWrap&, AllTargets, Skill*) {
        return false;
    }
    virtual bool CheckOnAddWarrior(const Player*, Battle&, Warrior*) { return false; }
    virtual bool CheckOnWarriorDie(const Player*, Battle&, Warrior*) { return false; }
    virtual bool CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem&) { return false; }
    virtual bool CheckOnBreakChanneling(Channeling*) { return false; }
    virtual bool CheckOnUseCardFunc(const std::string& /*cardType*/) { return false; }
    virtual bool CheckOnSelectAwardCard(const std::string& /*officerID*/) { return false; }
    virtual bool CheckOnRaise(const Player&) { return false; }

    virtual void ResetOnGameStart() {}
    virtual void ResetOnBattleStart() {}

protected:
    void Sync() override;
};

} // namespace Quorin

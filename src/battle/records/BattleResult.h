#pragma once

#include <optional>
#include <string>

#include "battle/factories/IBattleRun.h"
#include "battle/rules/WinInfo.h"
#include "data/Enums.h"
#include "framework/OrderedMap.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// How the last battle ended. The run keeps and saves it until the player has accepted it.
class BattleResult final : public SerializableData {
public:
    std::optional<std::string> BtType;
    WinInfo Win = WinInfo::NotEnd;
    /// By hero ID; empty after an escape battle.
    OrderedMap<std::string, HeroHealtyState> HeroStates;
    /// What is left of a boss that was not beaten, for the next attempt.
    SavedHealth BossHpInfos;
    SavedHealth BossStatesHp;
    int AbyssCoin = 0;
    int Medal = 0;
    int Cipee = 0;
    int Hiralion = 0;

protected:
    void Sync() override;

private:
    void SyncHeroStates();
};

} // namespace Quorin

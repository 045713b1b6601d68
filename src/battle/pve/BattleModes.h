#pragma once

#include <string_view>

#include "battle/pve/BattlePVE.h"

// The kinds of battle, which differ only in how they end.

namespace Quorin {

/// Won when no enemy is left, even if no friend is either. Elite battles are of this kind too.
class PVENormal : public BattlePVE {
public:
    using BattlePVE::BattlePVE;

    WinInfo CheckFinishCondition() override;
    virtual bool EnemyAllDied();

protected:
    /// The enemy acts last, so time runs out during its turn of the last round.
    bool IsOverTime() const;
};

/// Won when the boss has fallen in all its forms, whatever else still stands.
class PVEBoss final : public PVENormal {
public:
    using PVENormal::PVENormal;

    BossNpc* Boss2Kill = nullptr;

    bool IsBossBattle() const override { return true; }
    bool EnemyAllDied() override;
};

/// Won when every hero has left through the exit, and lost with the first death.
class PVEEscape final : public PVENormal {
public:
    PVEEscape(std::unique_ptr<BattleMap> map, int randomSeed);

    bool IsEscapeBattle() const override { return true; }
    WinInfo CheckFinishCondition() override;

private:
    void OnAfterWarriorRemoved(Warrior* unit, std::string_view reason);

    bool anyTeammateDead = false;
};

/// A normal battle that is also lost when one particular unit dies.
class PVEProtectNpc final : public PVENormal {
public:
    using PVENormal::PVENormal;

    Warrior* Warrior2Protect = nullptr;

    WinInfo CheckFinishCondition() override;
};

/// The tutorial's battle: its script fills it and leaves it, so it never ends by itself.
class BattleGuide final : public BattlePVE {
public:
    using BattlePVE::BattlePVE;

    bool AllPrepared() const override { return true; }
    WinInfo CheckFinishCondition() override { return WinInfo::NotEnd; }
};

} // namespace Quorin

#pragma once

#include "battle/frames/Buff.h"
#include "battle/rules/Battle.h"

// Passives that bind one hook to one action.

namespace Quorin {

/// Acts at one step of each turn of the owner's team.
template <BattleHooks::TeamEvent BattleHooks::*Step>
class ActOnOwnTurn : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override { ListenOnOwnTurn(Battle().*Step, &ActOnOwnTurn::Act); }
    virtual void Act() = 0;
};

using ActAfterActionDone = ActOnOwnTurn<&BattleHooks::AfterActionDone>;
using ActBeforeStartNextRound1 = ActOnOwnTurn<&BattleHooks::BeforeStartNextRound1>;
using ActBeforeStartNextRound2 = ActOnOwnTurn<&BattleHooks::BeforeStartNextRound2>;

/// Hands out a buff at the start of each turn of the owner's team. Each receiver counts as its own giver.
class AddBuffBeforeStartNextRound2 : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() final;
    virtual Buff* GetBuff(Warrior* target) = 0;
    virtual Warriors AddBuffTarget() = 0;
};

/// Acts when the owner survives a blow that cost it health or shield; damage over time is no blow.
class ActOnHurt : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override;
    /// `change` is that of health and shield together, and negative.
    virtual void Act(Warrior* hurt, int change, Warrior* attacker) = 0;
};

/// Acts for each unit that loses health or shield to the living owner.
class MPActAfterMakeDamage : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override;
    virtual void Act(Warrior* hurt, int change, Warrior* attacker) = 0;
};

/// Acts as the owner dies, while it is still on the map.
class MPActBeforeDying : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void OnAttached() override;
    virtual void Act(Warrior* dying, Warrior* killer) = 0;
};

} // namespace Quorin

#pragma once

#include "battle/frames/Listener.h"
#include "battle/frames/Skill.h"

namespace Quorin {

/// A lasting effect: on its owner, or on the ground when it has none. It acts through the hooks that it listens to
/// from `OnAttached`; the battle ends those subscriptions just before `OnDetached`.
class Buff : public Skill, public Listener {
public:
    /// An override calls its base class's last, where that has one of its own (count-downs, channels, patterns).
    virtual void OnAttached() {}
    virtual void OnDetached() {}

    /// For a status that `AnswersForecasts`, made for a forecast and never attached: hears the Sim twins of what
    /// `OnAttached` listens to, and the hooks that it listens to `AlsoInForecasts`, and nothing else, so that the
    /// forecast's later questions about its owner are answered as they will be once the status has landed. Destroying
    /// it ends that.
    void AnswerForecasts() {
        ListenToSimsOnly([this] { OnAttached(); });
    }

protected:
    Buff() = default;
    explicit Buff(Warrior* owner) : Skill(owner) {}

    /// `Listen` for a turn hook, but only when the turn is that of the owner's team. The handler takes no arguments.
    template <class Handler>
    void ListenOnOwnTurn(Event<int>& event, Handler handler) {
        Listen(event, [this, handler](int team) {
            if (!IsOwnersTeam(team)) return;
            if constexpr (std::is_member_pointer_v<Handler>) {
                (Self(handler)->*handler)();
            } else {
                handler();
            }
        });
    }

private:
    friend class Quorin::Battle;

    bool IsOwnersTeam(int team) const;
};

/// The base of passives.
class BuffWithOwner : public Buff {
public:
    explicit BuffWithOwner(Warrior* owner) : Buff(owner) {}
};

/// The companion of an active skill: it adds the skill's side effects, for as long as the owner is in the battle.
class BuffWithOwnerByActiveSkill : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Set when the owner takes the skill.
    ActiveSkill* RelyOn = nullptr;
};

/// A rule of the whole battle.
class BattleBuff : public Buff {
public:
    explicit BattleBuff(Quorin::Battle& battle) { SetBattle(battle); }
};

/// A rule that stays for the whole battle: removing it throws.
class PermanentBattleBuff : public BattleBuff {
public:
    using BattleBuff::BattleBuff;
    void OnDetached() override;
};

} // namespace Quorin

#pragma once

#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"

namespace Quorin {

/// Refuses the one status that its ID names after "Immune". Unless the table says otherwise it outlasts the battle.
class ImmuneBuff final : public CountDownBuffWithOwner, public AnswersForecasts {
public:
    explicit ImmuneBuff(Warrior* owner) : CountDownBuffWithOwner(owner) { RoundNum = MaxRoundNum = 999; }

    std::string_view ImmuneBuffID() const;
    void OnAttached() override;
};

/// Refuses every debuff.
class Inspiration final : public CountDownBuffWithOwner, public Helpful, public AnswersForecasts {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

/// Each layer resists one debuff that the owner is not immune to.
class Precaution final : public CountDownBuffWithOwner, public Layered<1, 2>, public Helpful, public AnswersForecasts {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;

private:
    bool Resist(const Buff* buff, const Warrior* unit, bool& cancel) const;
};

/// Drops, whole, any loss of health that would kill its owner.
class DeathWard : public CountDownBuffWithOwner {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

protected:
    /// `afterwards` follows each loss that was dropped, and acts only through the gauges.
    void RefuseLethalLosses(const std::function<void(WalkGauges&)>& afterwards = nullptr);
};

/// Saves its owner once, and heals it.
class Blessing final : public DeathWard, public Helpful, public AnswersForecasts {
public:
    using DeathWard::DeathWard;
    void OnAttached() override;
};

/// Its owner cannot be killed while it lasts, and dies when it ends.
class BorrowedTime : public DeathWard {
public:
    using DeathWard::DeathWard;

protected:
    /// A unit that is leaving the battle loses its buffs too, and must not be removed a second time for that.
    void WatchForLeaving();
    bool OwnerIsLeaving() const { return leaving; }

private:
    bool leaving = false;
};

/// The owner dies just before the status goes, so its death hooks still find it.
class ImmortalBarriering final : public BorrowedTime {
public:
    using BorrowedTime::BorrowedTime;
    void OnAttached() override;
};

/// The owner dies just after the status has gone.
class ImmortalCalling final : public BorrowedTime {
public:
    using BorrowedTime::BorrowedTime;
    void OnAttached() override;
    void OnDetached() override;
};

/// Only chaos damage reaches its owner.
class Invincibility final : public CountDownBuffWithOwner, public Helpful, public AnswersForecasts {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

/// Its owner cannot be healed.
class Untreatable final : public CountDownBuffWithOwner, public Harmful, public AnswersForecasts {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

} // namespace Quorin

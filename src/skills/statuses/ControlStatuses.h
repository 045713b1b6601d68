#pragma once

#include "battle/damage/Wraps.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/CountDownBuff.h"

namespace Quorin {

class Stun final : public CountDownBuffWithOwner, public ISkillWithControl, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
};

/// The ice also halves every hit on its owner, and puts out a fire.
class Freeze final : public CountDownBuffWithOwner, public ISkillWithControl, public ISkillWithReplace, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    std::string_view ReplaceBuffID() const override { return "Burning"; }
    void OnAttached() override;
};

/// Ends with the first attack on its owner, which is critical and goes unanswered. Other damage does not wake.
class Sleep final : public CountDownBuffWithOwner, public ISkillWithControl, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;

private:
    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional);
};

/// Turns into `Sleep` when its owner's team ends its turn.
class SleepAfterActionDone final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;
    void OnAttached() override;
};

/// The AI sends its owner after `TauntBy`.
class Taunt final : public CountDownBuffWithOwner, public ISkillWithTaunt, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    bool HalfDamage2Delroy = false;

    void OnAttached() override;
};

/// Its owner cannot move, but still attacks and casts.
class Root final : public CountDownBuffWithOwner, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

/// Its owner cannot strike back.
class Blind final : public CountDownBuffWithOwner, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

/// Every attack that has its owner as the main target is critical.
class Exhaust final : public CountDownBuffWithOwner, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

} // namespace Quorin

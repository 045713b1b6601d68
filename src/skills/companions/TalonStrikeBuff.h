#pragma once

#include "battle/damage/Wraps.h"
#include "battle/frames/Buff.h"

namespace Quorin {

/// Repeats its skill's blow on a survivor that could not strike back.
class TalonStrikeBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    /// This cast has had its second blow. The skill clears it.
    bool Triggered = false;

    void OnAttached() override;

private:
    void OnAfterAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill, bool isAssault);
};

} // namespace Quorin

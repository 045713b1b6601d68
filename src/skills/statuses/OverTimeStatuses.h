#pragma once

#include "battle/frames/DotDamageDebuff.h"

namespace Quorin {

class Bleeding : public DotDamageDebuff {
public:
    explicit Bleeding(Warrior* owner, int percent = 20) : DotDamageDebuff(owner, Damage::Physic, percent) {}
};

/// Melts `Freeze`.
class Burning final : public DotDamageDebuff, public ISkillWithReplace {
public:
    explicit Burning(Warrior* owner) : DotDamageDebuff(owner, Damage::Magic, 20) {}

    std::string_view ReplaceBuffID() const override { return "Freeze"; }
    void OnAttached() override;
};

class Poisoning : public DotDamageDebuff {
public:
    explicit Poisoning(Warrior* owner, int percent = 10) : DotDamageDebuff(owner, Damage::Chaos, percent) {}
};

/// A lighter bleeding that stacks.
class MysticSword final : public Bleeding, public Layered<1, 5> {
public:
    explicit MysticSword(Warrior* owner) : Bleeding(owner, 10) {}
};

/// A weaker poison that stacks.
class FrogPoison final : public Poisoning, public Layered<1, 5> {
public:
    explicit FrogPoison(Warrior* owner) : Poisoning(owner, 5) {}
};

/// Heals a tenth of the owner's maximum health, per layer, at the end of each of its team's turns.
class Regeneration final : public CountDownBuffWithOwner, public Layered<1, 3>, public Helpful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    void OnAttached() override;
};

} // namespace Quorin

#pragma once

#include <string>

#include "battle/Forward.h"
#include "framework/CachedCast.h"

namespace Quorin {

/// The root of every skill, passive, status and equipment or run effect. Its battle owns it and keeps it to the end,
/// so a pointer stays good after the skill is detached or its owner dead.
class Skill {
public:
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;
    virtual ~Skill() = default;

    /// Set by the factory; empty for an effect that is made directly.
    std::string ID;
    /// Null for what belongs to the battle itself, and for a skill made only to be described.
    Warrior* const Owner = nullptr;

    bool HasBattle() const { return battle != nullptr; }
    /// These throw without a battle.
    Quorin::Battle& Battle() const { return battle ? *battle : ThrowNoBattle(); }
    /// The battle with its cards and energy.
    BattlePVE& BT() const;
    BattleMap& Map() const;
    /// For a skill without an owner, before it is attached.
    void SetBattle(Quorin::Battle& newBattle) { battle = &newBattle; }

protected:
    Skill() = default;
    explicit Skill(Warrior* owner);

private:
    [[noreturn]] Quorin::Battle& ThrowNoBattle() const;

    Quorin::Battle* battle = nullptr;
};

/// Tests for a class (subclasses included) or a capability; null is neither: `As<ISkillWithOverlays>(buff)`.
template <class T>
T* As(Skill* skill) {
    return CachedCast<T>(skill);
}
template <class T>
const T* As(const Skill* skill) {
    return CachedCast<const T>(skill);
}
template <class T>
bool Is(const Skill* skill) {
    return As<T>(skill) != nullptr;
}

} // namespace Quorin

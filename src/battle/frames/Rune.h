#pragma once

#include <string>

#include "battle/Forward.h"
#include "battle/frames/Listener.h"
#include "battle/units/Hero.h"

namespace Quorin {

/// Changes its hero, or one of the hero's skills, for as long as the hero is in the battle. What it listens to from
/// `OnPreparingBattle` ends when it is undone.
class Rune : public Listener {
public:
    explicit Rune(int slotIndex) : SlotIndex(slotIndex) {}
    virtual ~Rune() = default;

    const int SlotIndex;
    Hero* Owner = nullptr;

    /// The key of its texts, such as "AnselRune2".
    std::string ID() const;
    Quorin::Battle& Battle() const { return Owner->Battle(); }

    virtual void OnPreparingBattle() = 0;
    virtual void OnUndoEffect() = 0;

    /// The owner's passive or active skill of that class. A hero without it is broken data, and throws.
    template <class T>
    T& OwnersSkill() const {
        T* skill = nullptr;
        if constexpr (std::is_base_of_v<ActiveSkill, T>) {
            skill = Owner->GetActiveSkill<T>();
        } else {
            skill = Owner->GetBuffSkill<T>();
        }
        if (!skill) ThrowMissingSkill();
        return *skill;
    }

private:
    friend class Hero;

    [[noreturn]] void ThrowMissingSkill() const;
};

/// A rune that is one function, `change(T&, bool on)`, where `T` is one of the owner's skills or `Hero` itself.
template <class T, class Change>
class EditRune final : public Rune {
public:
    EditRune(int slotIndex, Change change) : Rune(slotIndex), change(std::move(change)) {}

    void OnPreparingBattle() override { change(Subject(), true); }
    void OnUndoEffect() override { change(Subject(), false); }

private:
    T& Subject() const {
        if constexpr (std::is_same_v<T, Hero>) {
            return *Owner;
        } else {
            return OwnersSkill<T>();
        }
    }

    Change change;
};

} // namespace Quorin

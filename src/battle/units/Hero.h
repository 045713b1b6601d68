#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/units/Warrior.h"

namespace Quorin {

/// A member of the player's party.
class Hero final : public Warrior {
public:
    static constexpr ObjKind Kind = HeroKind;
    static constexpr int RuneSlots = 4;

    Hero(Quorin::Battle* battle, std::shared_ptr<HeroInfo> info);

    /// The run's record of this hero.
    std::shared_ptr<HeroInfo> Info;

    /// Empty for a hero of no faction.
    std::string Faction() const;
    /// The kind of battle card the hero brings each turn, as its row names it.
    const std::string& CardType() const;
    /// The kinds the player may choose among.
    std::vector<std::string> ValidCardTypes() const;

    void SetupSkills(std::span<Skill* const> skills);

    /// Replaces what the rune's slot held, without undoing it. The battle owns the rune.
    void AddRune(Rune* rune);
    void RemoveRune(Rune* rune);
    void RemoveAllRune();
    /// Lets the runes take effect, slot 0 first.
    void Prepare4Battle();

    std::array<Rune*, RuneSlots> Runes() const { return runes; }
    std::array<bool, RuneSlots> RuneState() const;
    std::vector<Rune*> AllNonNullRunes() const;

private:
    std::array<Rune*, RuneSlots> runes{};
};

} // namespace Quorin

#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "battle/Forward.h"

namespace Quorin {

/// A card of the player's hand. Each cell that a hero walks spends one, which then takes effect on that hero.
class BattleCard {
public:
    /// A random card is an index into this, so replays rest on the order.
    static constexpr std::array<std::string_view, 4> CardTypes{"ATK", "ES", "PT", "EN"};
    static constexpr int BattleCardTypesNum = CardTypes.size();

    virtual ~BattleCard() = default;

    /// One of `CardTypes`.
    const std::string_view Name;
    /// The strength that the player's statue gives to cards of this type.
    int IdolValue = 0;

    virtual void ExecuteOn(Warrior* warrior) { BasicEffectIncludeIdol(warrior); }
    virtual void BasicEffectIncludeIdol(Warrior* warrior) = 0;

protected:
    explicit BattleCard(std::string_view name) : Name(name) {}
};

using BattleCards = std::vector<BattleCard*>;

/// Whether two card names are the same, compared in line: names are two or three letters, and `==` would call `memcmp`
/// for each card of a walk that every hook counts through.
inline bool SameCardName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

int CountCards(const BattleCards& cards, std::string_view name);

/// Strengthens the walker's attacks until its action ends.
class BattleCardATK final : public BattleCard {
public:
    static constexpr std::string_view TypeName = "ATK";
    BattleCardATK() : BattleCard(TypeName) {}
    void BasicEffectIncludeIdol(Warrior* warrior) override;
};

class BattleCardEN final : public BattleCard {
public:
    static constexpr std::string_view TypeName = "EN";
    BattleCardEN() : BattleCard(TypeName) {}
    int Energy() const { return IdolValue; }
    void BasicEffectIncludeIdol(Warrior* warrior) override;
};

/// Restores a percentage of the walker's maximum shield.
class BattleCardES final : public BattleCard {
public:
    static constexpr std::string_view TypeName = "ES";
    BattleCardES() : BattleCard(TypeName) {}
    int CalculateDEs(const Warrior* warrior) const;
    void BasicEffectIncludeIdol(Warrior* warrior) override;
};

/// The potion card. It works only through the effects that count it.
class BattleCardPT final : public BattleCard {
public:
    static constexpr std::string_view TypeName = "PT";
    BattleCardPT() : BattleCard(TypeName) {}
    void BasicEffectIncludeIdol(Warrior*) override {}
};

} // namespace Quorin

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "data/Enums.h"
#include "data/ITrialElem.h"

namespace Quorin {

class EnchantAttr;
class EquipAttr;
class IReadableBuffer;
class IWriteableBuffer;
struct HeroAttrs;

/// A piece of equipment in a run, or a template in the armoury. `EquipFactory` makes them.
class Equip final : public ITrialElem {
public:
    static constexpr int EnchantSlots = 4;

    std::string ID;
    /// Unique within a run; none outside one.
    std::optional<std::string> UID;
    int UIDIndex = 0;
    Quorin::EquipType EquipType = Quorin::EquipType::Weapon;
    int MaxHP = 0, MaxES = 0, ATK = 0, POW = 0, ARM = 0, RES = 0, Crit = 0;
    int Lv = 0;
    bool Enchantable = false;
    /// Above 0 for each enchantment slot that may be used.
    std::vector<int> EnchantableOP = std::vector<int>(EnchantSlots);
    /// Indexed by `EnchantAttrType`; an empty slot is null.
    std::array<std::shared_ptr<EnchantAttr>, EnchantSlots> EnchantAttrs;
    std::vector<std::shared_ptr<const EquipAttr>> Attrs;

    int LevelUpCost() const { return Lv; }
    /// The highest level of enchantment that the piece can draw.
    int EnchantLevel() const;
    std::vector<int> EmptyEnchantSlot() const;

    /// False when the piece has one already.
    bool SetUID(int equipIndex);
    void AddAttr(std::shared_ptr<const EquipAttr> attr) { Attrs.push_back(std::move(attr)); }
    /// Replaces the enchantment of the same kind.
    void SetEnchantAttr(std::shared_ptr<EnchantAttr> attr);
    /// A challenge's enchantments (seed 0) have the highest value, which the record cannot hold: call after reading.
    void RestorePresetEnchantments();

    void SetEquipOnPreparingBattle(Battle& bt, int team) const;
    /// Only the stats, for a hero who enters late.
    void SetEquipAttrToHeroInBattle(Battle& bt, Hero* hero) const;
    /// Takes back the piece's own stats, even where a hook changed what was added.
    void UnSetEquipOnPreparingBattle(Battle& bt, int team) const;

    /// The copy has no `UID`.
    static EquipPtr Clone(const Equip& e);
    /// The record has no frame of its own.
    void Serialize(IWriteableBuffer& w) const;
    static EquipPtr Deserialize(IReadableBuffer& data);

private:
    HeroAttrs Bonuses() const;
    void Enchant(const std::string& enchantID, int seed, int level);
};

namespace EquipExt {

/// By type, then higher levels first, then newer pieces first.
std::vector<EquipPtr>& SortEquip(std::vector<EquipPtr>& es);
/// Of an equipment slot's index.
constexpr bool IsTrinket(int i) {
    return i == 2 || i == 3;
}

} // namespace EquipExt
} // namespace Quorin

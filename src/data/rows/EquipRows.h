#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"

namespace Quorin {

struct EquipConfig {
    std::string ID;
    std::string eType;
    int wtype = 0; ///< 1 draws a weapon in the codex's first tree.
    int MaxHP = 0, MaxES = 0, ATK = 0, POW = 0, ARM = 0, RES = 0;
    int Lv = 0;
    std::optional<std::string> sLvUpEquip;
    int Enc = 0;
    std::string EncOP;
    std::string EnchantAttrs1, EnchantAttrs2, EnchantAttrs3, EnchantAttrs4, EnchantAttrs5;
    std::string consumeMoney; ///< Cipee, medal, hiralion: unlike every other cost.
    int unLockType = 0;       ///< 0 free, 1 paid.
    QUORIN_FIELDS(ID, eType, wtype, MaxHP, MaxES, ATK, POW, ARM, RES, Lv, sLvUpEquip, Enc, EncOP, EnchantAttrs1,
                  EnchantAttrs2, EnchantAttrs3, EnchantAttrs4, EnchantAttrs5, consumeMoney, unLockType)
    QUORIN_COMPUTED(Type)

    EquipType Type() const { return ParseEnum<EquipType>(eType); }
    /// What the piece levels up into. An empty cell gives one empty entry.
    std::vector<std::string> LvUpEquip() const;
    std::vector<int> EncOPArr() const;
    /// Attribute ID to value, in column order.
    Table<int> Attrs() const;
    /// Medal, cipee, hiralion.
    std::vector<int> ConsumeMoney() const;

    static void SetEnchantAttrs(Table<int>& attrs, const std::string& cell);

    /// The cells that every new piece needs, read into values once.
    struct CookedCells {
        EquipType Type = EquipType::Weapon;
        std::vector<int> EncOP;
        Table<int> Attrs;
    };
    /// Filled by the table's loader, since every piece of equipment made reads these cells; a row filled in some
    /// other way, or whose cells do not read, has none. Change no cell of a row that has them.
    std::shared_ptr<const CookedCells> Cooked;

    /// `Cooked`, or the cells read anew (which throws for a cell that does not read).
    std::shared_ptr<const CookedCells> Cook() const;
    /// Keeps nothing when a cell does not read, so that the piece still fails where it is made, as it always has.
    void KeepCooked();
};

/// Both ends included.
struct ValueRange {
    int Min = 0;
    int Max = 0;
    bool operator==(const ValueRange&) const = default;
};

struct EnchantAttrInfo {
    static constexpr int MaxEnchantlv = 7;

    std::string id;
    int type = 0;
    int enable = 0; ///< Above 0: the enchantment has a value to roll.
    int p0min = 0, p0max = 0;
    int weight = 0;
    int lv1UpLimiet = 0, lv2UpLimiet = 0, lv3UpLimiet = 0, lv4UpLimiet = 0, lv5UpLimiet = 0, lv6UpLimiet = 0;
    int StartLevel = 0;
    std::string Name_cn, Name_en;
    QUORIN_FIELDS(id, type, enable, p0min, p0max, weight, lv1UpLimiet, lv2UpLimiet, lv3UpLimiet, lv4UpLimiet,
                  lv5UpLimiet, lv6UpLimiet, StartLevel, Name_cn, Name_en)
    QUORIN_COMPUTED(EnchantAttrType)

    Quorin::EnchantAttrType EnchantAttrType() const { return static_cast<Quorin::EnchantAttrType>(type); }
    /// The upper limit of each level.
    std::array<int, MaxEnchantlv> LevelP0SpanLimitArr() const;
    /// A level's range begins where the level below ends.
    ValueRange GetLevelRange(int enLevel) const;
    /// The highest level that still widens the value.
    int MaxEffectEnchantLevel() const;
};

} // namespace Quorin

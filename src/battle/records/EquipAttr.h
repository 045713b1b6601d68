#pragma once

#include <string>

#include "battle/records/EquipAttrBuff.h"
#include "data/Enums.h"

// Attributes and enchantments outlive battles, so neither keeps a pointer to its buff: the buff points back.

namespace Quorin {

struct EnchantAttrInfo;

/// A fixed trait of a piece of equipment.
class EquipAttr {
public:
    EquipAttr(std::string id, int p0, EquipBuffMaker makeBuff)
        : ID(std::move(id)), P0(p0), makeBuff(std::move(makeBuff)) {}

    const std::string ID;
    const int P0;

    void OnPreparingBattle(Battle& bt, int team) const;
    void OnRemoveFromBattle(Battle& bt) const;

private:
    EquipBuffMaker makeBuff;
};

/// An enchantment. Its value is never stored: seed, level and table row give the same roll every time.
class EnchantAttr {
public:
    /// Rolls over the whole range of the row.
    EnchantAttr(std::string id, EnchantAttrType type, EquipBuffMaker makeBuff, int srandSeed);
    /// Takes an end of the range instead of a roll.
    EnchantAttr(std::string id, EnchantAttrType type, EquipBuffMaker makeBuff, bool maxAttr);

    const std::string ID;
    const EnchantAttrType AttrType;
    int SrandSeed = 0;
    int P0 = 0;

    const EnchantAttrInfo& Info() const;

    /// The row's start level until one is set.
    int EnchantLevel() const;
    /// Without a roll.
    void SetEnchantLevel(int lv) { enchantLevel = lv; }
    /// Rolls within the level's range; 0 stands for the start level. Does nothing to an enchantment without a value.
    void SetLevel(int lv);

    void OnPreparingBattle(Battle& bt, int team) const;
    void OnRemoveFromBattle(Battle& bt) const;

private:
    int Roll(int min, int max) const;

    EquipBuffMaker makeBuff;
    int enchantLevel = 0;
};

} // namespace Quorin

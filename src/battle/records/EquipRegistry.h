#pragma once

#include <string>

#include "battle/records/EquipAttrBuff.h"
#include "data/Enums.h"
#include "data/Table.h"

namespace Quorin {

/// The buff behind each attribute and enchantment ID. `fixed` goes to the buff's constructor, so that IDs which differ
/// only in values share a class.
///
///     equipment.AddAttr<LeachBuff>("Leach");
///     equipment.AddEnchant<EquipImmuneBuff>("EImmuneStun", EnchantAttrType::Special, "Stun");
struct EquipRegistry {
    struct Enchantment {
        EnchantAttrType AttrType;
        EquipBuffMaker MakeBuff;
    };

    template <class T, class... Fixed>
    void AddAttr(std::string id, Fixed... fixed) {
        Attrs.Add(std::move(id), Maker<T>(fixed...));
    }

    template <class T, class... Fixed>
    void AddEnchant(std::string id, EnchantAttrType type, Fixed... fixed) {
        Enchantments.Add(std::move(id), {type, Maker<T>(fixed...)});
    }

    /// An enchantment that puts the same buff into battle as an attribute that is already registered.
    void AddEnchantLike(std::string id, EnchantAttrType type, std::string_view attrID) {
        Enchantments.Add(std::move(id), {type, Attrs.At(attrID)});
    }

    Table<EquipBuffMaker> Attrs;
    Table<Enchantment> Enchantments;

private:
    template <class T, class... Fixed>
    static EquipBuffMaker Maker(Fixed... fixed) {
        return [fixed...](auto& battle) -> EquipAttrBuff* { return battle.template Make<T>(fixed...); };
    }
};

} // namespace Quorin

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/records/Equip.h"
#include "battle/records/EquipRegistry.h"
#include "data/rows/EquipRows.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Builds pieces and enchantments from the tables of `GameData`.
class EquipFactory : public SingleInstance<EquipFactory> {
public:
    explicit EquipFactory(EquipRegistry registry) : Registry(std::move(registry)) {}

    EquipRegistry Registry;

    /// Throws for an unknown ID. An attribute that nobody registered is logged and left out.
    EquipPtr CreateEquip(const std::string& id) const;
    /// Null for an ID that is not registered or has no row.
    std::shared_ptr<EnchantAttr> CreateEnchantAttr(const std::string& id, int srandSeed) const;
    std::shared_ptr<EnchantAttr> CreateEnchantAttr(const std::string& id, bool maxAttr) const;

    const Table<EquipConfig>& GetEquipDic() const;
    const EquipConfig& GetEquipCfg(std::string_view equipID) const { return GetEquipDic().At(equipID); }
    std::vector<std::string> LevelUpEquipID(std::string_view equipID) const { return GetEquipCfg(equipID).LvUpEquip(); }
    Table<int> EquipAttrIDs(std::string_view equipID) const { return GetEquipCfg(equipID).Attrs(); }
    /// The other pieces of the same type and level.
    std::vector<std::string> CanExchangeTo(const Equip& equip) const;
    std::vector<std::string> GetEquipIDByFilter(const std::function<bool(const EquipConfig&)>& filter) const;

    const Table<EnchantAttrInfo>& EnchantAttrInfos() const;
    const EnchantAttrInfo* GetEnchantAttrInfo(std::string_view id) const { return GetCfg(id, EnchantAttrInfos()); }
};

namespace EquipFactoryEx {

/// A piece at the top of its tree has one entry, which is empty.
std::vector<std::string> LevelUpEquipIDs(std::string_view currentEquipID);
inline std::vector<std::string> LevelUpEquipIDs(const Equip& equip) {
    return LevelUpEquipIDs(equip.ID);
}
/// Only asks whether the row has the cell, so it is true at the top of a tree too.
bool CanLevelUp(const Equip& equip);
std::vector<std::string> CanExchangeTo(const Equip& equip);
inline bool CanExchange(const Equip& equip) {
    return !CanExchangeTo(equip).empty();
}
Table<int> EquipAttrIDs(const Equip& equip);

} // namespace EquipFactoryEx
} // namespace Quorin

/*
 * Builds equipment and enchantments by joining two sources: the tables of `GameData` give types,
 * stats and values, and the registry gives the maker of the buff for an ID. Callers have to expect
 * both kinds of failure, since an unknown piece throws while an enchantment that cannot be made
 * comes back as null.
 */
#include "battle/records/EquipFactory.h"

#include "battle/records/EquipAttr.h"
#include "data/GameData.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

// The type of the argument picks the constructor: an int is a seed to roll with, a bool asks for
// an end of the range. A caller has to pass the exact type, as 1 would be a seed and not true.
template <class Argument>
std::shared_ptr<EnchantAttr> MakeEnchantment(const EquipRegistry& registry, const std::string& id, Argument argument,
                                             std::string_view argumentType) {
    const EquipRegistry::Enchantment* kind = registry.Enchantments.Find(id);
    if (!kind) return nullptr;
    // The constructor throws when the ID is registered but has no table row; here that becomes a
    // log entry and null, as for an ID that is not registered.
    try {
        return std::make_shared<EnchantAttr>(id, kind->AttrType, kind->MakeBuff, argument);
    } catch (const std::exception& error) {
        Log::Info(fmt::format("{}构造异常,构造函数{},参数类型{},参数{}  {}", id, "EnchantAttr", argumentType, argument,
                              error.what()));
        return nullptr;
    }
}

} // namespace

EquipPtr EquipFactory::CreateEquip(const std::string& id) const {
    const EquipConfig* row = GetEquipDic().Find(id);
    if (!row) throw std::runtime_error("no such equipment: " + id);

    const auto cooked = row->Cook();
    auto equip = std::make_shared<Equip>();
    equip->ID = id;
    equip->EquipType = cooked->Type;
    equip->MaxHP = row->MaxHP;
    equip->MaxES = row->MaxES;
    equip->ATK = row->ATK;
    equip->POW = row->POW;
    equip->ARM = row->ARM;
    equip->RES = row->RES;
    equip->Lv = row->Lv;
    equip->EnchantableOP = cooked->EncOP;
    equip->Enchantable = row->Enc != 0;
    equip->Attrs.reserve(static_cast<std::size_t>(cooked->Attrs.Count()));
    for (const auto& [attrID, value] : cooked->Attrs) {
        if (const EquipBuffMaker* makeBuff = Registry.Attrs.Find(attrID)) {
            // The maker is copied into the attribute, so a later change to the registry does not
            // reach pieces that are already built.
            equip->AddAttr(std::make_shared<EquipAttr>(attrID, value, *makeBuff));
        } else {
            Log::Info("type doesn't exist : " + attrID);
        }
    }
    return equip;
}

std::shared_ptr<EnchantAttr> EquipFactory::CreateEnchantAttr(const std::string& id, int srandSeed) const {
    return MakeEnchantment(Registry, id, srandSeed, "int");
}

std::shared_ptr<EnchantAttr> EquipFactory::CreateEnchantAttr(const std::string& id, bool maxAttr) const {
    return MakeEnchantment(Registry, id, maxAttr, "bool");
}

const Table<EquipConfig>& EquipFactory::GetEquipDic() const {
    return GameData::Instance().Equips;
}

const Table<EnchantAttrInfo>& EquipFactory::EnchantAttrInfos() const {
    return GameData::Instance().EnchantAttrs;
}

std::vector<std::string> EquipFactory::CanExchangeTo(const Equip& equip) const {
    const EquipConfig& own = GetEquipCfg(equip.ID);
    // The piece's own row is told apart by its address, which works because both references lead
    // into the same table. Of three weapons of level 2, each can be exchanged for the other two.
    return GetEquipIDByFilter(
        [&](const EquipConfig& row) { return &row != &own && row.Lv == own.Lv && row.Type() == own.Type(); });
}

std::vector<std::string> EquipFactory::GetEquipIDByFilter(const std::function<bool(const EquipConfig&)>& filter) const {
    std::vector<std::string> ids;
    // The IDs come in the order of the table, and none are returned when the filter takes no row.
    for (const auto& [id, row] : GetEquipDic()) {
        if (filter(row)) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> EquipFactoryEx::LevelUpEquipIDs(std::string_view currentEquipID) {
    return EquipFactory::Instance().LevelUpEquipID(currentEquipID);
}

bool EquipFactoryEx::CanLevelUp(const Equip& equip) {
    return !LevelUpEquipIDs(equip).empty();
}

std::vector<std::string> EquipFactoryEx::CanExchangeTo(const Equip& equip) {
    return EquipFactory::Instance().CanExchangeTo(equip);
}

Table<int> EquipFactoryEx::EquipAttrIDs(const Equip& equip) {
    // Asks the table row by ID and not the piece's `Attrs`, from which `CreateEquip` leaves out
    // attributes without a maker.
    return EquipFactory::Instance().EquipAttrIDs(equip.ID);
}

} // namespace Quorin

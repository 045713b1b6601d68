/*
 * Puts a piece's stats and the buffs of its attributes and enchantments into a battle, takes them
 * out again, and copies or saves the piece. A record holds the piece's ID and index and, for each
 * enchantment, its ID, seed and level. `EquipFactory` looks up the rest and `Enchant` repeats the
 * roll, so a changed table row also changes pieces that are already saved.
 */
#include "battle/records/Equip.h"

#include <algorithm>
#include <tuple>

#include "battle/map/BattleMap.h"
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "battle/rules/Battle.h"
#include "battle/rules/HeroAttrs.h"
#include "battle/units/Hero.h"
#include "framework/FC.h"
#include "framework/Log.h"
#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin {

int Equip::EnchantLevel() const {
    return EquipType == Quorin::EquipType::Trinket ? EnchantAttrInfo::MaxEnchantlv : Lv;
}

std::vector<int> Equip::EmptyEnchantSlot() const {
    std::vector<int> slots;
    // The list may be shorter than the four slots, and a slot beyond its end counts as closed: {1,
    // 0, 2} on a piece without enchantments gives 0 and 2.
    for (int slot = 0; slot < EnchantSlots && slot < std::ssize(EnchantableOP); ++slot) {
        if (!EnchantAttrs[slot] && EnchantableOP[slot] > 0) slots.push_back(slot);
    }
    return slots;
}

bool Equip::SetUID(int equipIndex) {
    if (UID) return false;
    UID = ID + std::to_string(equipIndex);
    UIDIndex = equipIndex;
    return true;
}

void Equip::SetEnchantAttr(std::shared_ptr<EnchantAttr> attr) {
    FC::Assert(attr != nullptr, [&] { return fmt::format("{} is given no enchantment", ID); });
    const auto slot = static_cast<std::size_t>(attr->AttrType);
    EnchantAttrs.at(slot) = std::move(attr);
}

void Equip::RestorePresetEnchantments() {
    for (const auto& attr : EnchantAttrs) {
        // Enchantments made with `maxAttr` have seed 0 as well, since that constructor sets none.
        if (attr && attr->SrandSeed == 0 && attr->Info().enable > 0) attr->P0 = attr->Info().p0max;
    }
}

HeroAttrs Equip::Bonuses() const {
    // MaxHP goes in twice, as the maximum and as current health; `UnSetEquipOnPreparingBattle`
    // likewise takes it from both.
    return {.MaxHP = MaxHP, .HP = MaxHP, .MaxES = MaxES, .ATK = ATK, .POW = POW, .ARM = ARM, .RES = RES, .Crit = Crit};
}

void Equip::SetEquipOnPreparingBattle(Battle& bt, int team) const {
    bt.AddHeroAttrsByEquip(Bonuses(), team);
    for (const auto& attr : Attrs) attr->OnPreparingBattle(bt, team);
    for (const auto& attr : EnchantAttrs) {
        if (attr) attr->OnPreparingBattle(bt, team);
    }
}

void Equip::SetEquipAttrToHeroInBattle(Battle& bt, Hero* hero) const {
    bt.AddHeroAttrsByEquip(Bonuses(), hero);
}

void Equip::UnSetEquipOnPreparingBattle(Battle& bt, int team) const {
    for (Hero* hero : bt.Map().GetAllHerosOfTeam(team)) {
        hero->MaxHP -= MaxHP;
        hero->HP -= MaxHP;
        hero->MaxES -= MaxES;
        hero->ATK -= ATK;
        hero->POW -= POW;
        hero->ARM -= ARM;
        hero->RES -= RES;
    }
    // The buffs are found by the address of the attribute that made them, so call this on the very
    // piece that was put on: a clone has attributes of its own and would find none.
    for (const auto& attr : Attrs) attr->OnRemoveFromBattle(bt);
    for (const auto& attr : EnchantAttrs) {
        if (attr) attr->OnRemoveFromBattle(bt);
    }
}

void Equip::Enchant(const std::string& enchantID, int seed, int level) {
    auto attr = EquipFactory::Instance().CreateEnchantAttr(enchantID, seed);
    if (!attr) throw std::runtime_error("can not create enchantment " + enchantID);
    // Replaces the value that the constructor rolled over the whole row by a roll within the
    // level's range.
    attr->SetLevel(level);
    SetEnchantAttr(std::move(attr));
}

EquipPtr Equip::Clone(const Equip& e) {
    EquipPtr copy = EquipFactory::Instance().CreateEquip(e.ID);
    for (const auto& attr : e.EnchantAttrs) {
        if (attr) copy->Enchant(attr->ID, attr->SrandSeed, attr->EnchantLevel());
    }
    return copy;
}

void Equip::Serialize(IWriteableBuffer& w) const {
    w.Write(ID);
    w.Write(UIDIndex);
    for (const auto& attr : EnchantAttrs) {
        // An empty ID marks an empty slot, and no seed or level follows it. The slot's number is
        // not written, so all four have to appear in order.
        w.Write(attr ? attr->ID : "");
        if (!attr) continue;
        w.Write(attr->SrandSeed);
        w.Write(attr->EnchantLevel());
    }
}

EquipPtr Equip::Deserialize(IReadableBuffer& data) {
    const EquipFactory& factory = EquipFactory::Instance();
    EquipPtr equip = factory.CreateEquip(data.ReadStringOrEmpty());
    // Only the index is saved; the UID is built again from it and the ID.
    equip->SetUID(data.ReadInt());
    for (int slot = 0; slot < EnchantSlots; ++slot) {
        const std::string enchantID = data.ReadStringOrEmpty();
        if (enchantID.empty()) continue;
        // Seed and level are read before the ID is looked up, so that dropping an enchantment
        // still leaves the reader at the start of the next slot.
        const int seed = data.ReadInt();
        const int level = data.ReadInt();
        if (factory.GetEnchantAttrInfo(enchantID)) {
            equip->Enchant(enchantID, seed, level);
        } else {
            Log::Info("delete enchantattr " + enchantID + ",because it is remove on csv");
        }
    }
    return equip;
}

std::vector<EquipPtr>& EquipExt::SortEquip(std::vector<EquipPtr>& es) {
    std::ranges::stable_sort(es, [](const EquipPtr& a, const EquipPtr& b) {
        // Level and index are swapped between the sides to sort them downwards: within a type,
        // level 3 comes before level 1, and at equal levels index 9 before index 4.
        return std::tie(a->EquipType, b->Lv, b->UIDIndex) < std::tie(b->EquipType, a->Lv, a->UIDIndex);
    });
    return es;
}

} // namespace Quorin

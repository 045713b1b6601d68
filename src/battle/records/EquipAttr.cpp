/*
 * Turns attributes and enchantments into ground buffs for one team and finds those buffs again to
 * remove them. The buff's pointer to its source is the key for the removal, so the source has to
 * stay at its address while the buff is in the battle.
 */
#include "battle/records/EquipAttr.h"

#include <ranges>

#include "battle/rules/Battle.h"
#include "data/GameData.h"
#include "framework/random/SRandom.h"

namespace Quorin {
namespace {

// The caller still has to set the link to the source, without which `RemoveLatestBuff` cannot find
// the buff, and then add it to the battle.
EquipAttrBuff* NewBuff(const EquipBuffMaker& makeBuff, Battle& bt, int team, int p0) {
    EquipAttrBuff* buff = makeBuff(bt);
    buff->Team = team;
    buff->SetP0(p0);
    buff->SetBattle(bt);
    return buff;
}

template <class Source>
void RemoveLatestBuff(Battle& bt, const Source* EquipAttrBuff::*link, const Source* source) {
    // Takes one buff a call, the newest first, so a source that was put on twice has to be removed
    // twice. Returning at once also keeps the loop off a list that the removal may have changed.
    for (Buff* ground : std::views::reverse(bt.GroundBuffs)) {
        if (auto* buff = As<EquipAttrBuff>(ground); buff && buff->*link == source) return bt.RemoveBuff(buff);
    }
}

} // namespace

void EquipAttr::OnPreparingBattle(Battle& bt, int team) const {
    EquipAttrBuff* buff = NewBuff(makeBuff, bt, team, P0);
    buff->EquipAttr = this;
    bt.AddBuff(buff);
}

void EquipAttr::OnRemoveFromBattle(Battle& bt) const {
    RemoveLatestBuff(bt, &EquipAttrBuff::EquipAttr, this);
}

EnchantAttr::EnchantAttr(std::string id, EnchantAttrType type, EquipBuffMaker makeBuff, int srandSeed)
    : ID(std::move(id)), AttrType(type), SrandSeed(srandSeed), makeBuff(std::move(makeBuff)) {
    // `Info` throws when the table has no row for the ID, and so does the constructor. A row that
    // is not enabled leaves P0 at 0.
    if (const EnchantAttrInfo& row = Info(); row.enable > 0) P0 = Roll(row.p0min, row.p0max);
}

EnchantAttr::EnchantAttr(std::string id, EnchantAttrType type, EquipBuffMaker makeBuff, bool maxAttr)
    : ID(std::move(id)), AttrType(type), makeBuff(std::move(makeBuff)) {
    if (const EnchantAttrInfo& row = Info(); row.enable > 0) P0 = maxAttr ? row.p0max : row.p0min;
}

const EnchantAttrInfo& EnchantAttr::Info() const {
    if (const EnchantAttrInfo* row = GameData::Instance().EnchantAttrs.Find(ID)) return *row;
    throw std::runtime_error("Config/enchantattr has no row " + ID);
}

int EnchantAttr::EnchantLevel() const {
    return enchantLevel != 0 ? enchantLevel : Info().StartLevel;
}

void EnchantAttr::SetLevel(int lv) {
    const EnchantAttrInfo& row = Info();
    if (lv == 0) lv = row.StartLevel;
    // Leaves before the level is stored, so `EnchantLevel` goes on giving what it gave before.
    if (row.enable <= 0) return;
    const ValueRange range = row.GetLevelRange(lv);
    enchantLevel = lv;
    P0 = Roll(range.Min, range.Max);
}

int EnchantAttr::Roll(int min, int max) const {
    // A fresh generator for each roll makes the result depend on the seed and the bounds alone, so
    // the constructor's roll does not shift the one in `SetLevel`.
    return SRandom(SrandSeed).Next(min, max + 1);
}

void EnchantAttr::OnPreparingBattle(Battle& bt, int team) const {
    EquipAttrBuff* buff = NewBuff(makeBuff, bt, team, P0);
    buff->Enchantment = this;
    bt.AddBuff(buff);
}

void EnchantAttr::OnRemoveFromBattle(Battle& bt) const {
    RemoveLatestBuff(bt, &EquipAttrBuff::Enchantment, this);
}

} // namespace Quorin

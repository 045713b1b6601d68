/*
 * Turns IDs and keys into texts for the player by looking them up in the tables of the
 * `ClientConfig` instance and putting numbers into their placeholders. Many lookups answer a
 * missing row with a text built from the ID, so that a gap in the data stays visible, whereas a
 * missing destiny card throws. Enchantment bounds come from `GameData` and destiny cards from
 * `ConfigManager`, whose rows hold both languages, so `Localized` picks the column at each call.
 */
#include <algorithm>
#include <cstdlib>

#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "data/reader/Cells.h"
#include "data/reader/Fields.h"
#include "framework/math/MU.h"

namespace Quorin {
namespace {

std::string TextOrKey(const ClientConfig::Texts& texts, std::string_view key) {
    const std::string* text = texts.Find(key);
    return text ? *text : std::string(key);
}

std::string NameOrID(const Table<MapObjDesc>& descs, std::string_view id) {
    const MapObjDesc* desc = descs.Find(id);
    return desc ? desc->Name : std::string(id);
}

std::string BuffText(const std::string& buffID, std::string_view key, std::string fallback) {
    const auto* texts = ClientConfig::Instance().buffDesc.Find(buffID);
    // The fallback covers two gaps: a buff without a row, and a row without this key.
    return texts ? texts->GetOr(key, std::move(fallback)) : fallback;
}

const RuneDesc* FindRune(const HeroInfo& hero, int slotIndex) {
    const auto* runes = ClientConfig::Instance().runeDesc.Find(hero.ID);
    if (!runes) return nullptr;
    // A hero without a row gives null and so a placeholder, but a slot outside an existing list
    // throws: with four runes, 0 to 3 are valid, 4 and -1 are not.
    if (slotIndex < 0 || slotIndex >= std::ssize(*runes)) {
        throw std::out_of_range(fmt::format("runeDesc of {} has no slot {}", hero.ID, slotIndex));
    }
    return &(*runes)[slotIndex];
}

std::string Fill(std::string text, std::string_view placeholder, int value) {
    return Cells::Replace(std::move(text), placeholder, std::to_string(value));
}

} // namespace

std::string ClientConfig::Translation(std::string_view key) {
    return TextOrKey(Instance().translationTable, key);
}

std::string ClientConfig::TermDesc(std::string_view text) {
    for (const auto& [term, explanation] : Instance().terms) {
        // Table order decides, not the place in `text`: if "burn" is listed before "stun", the
        // text "stun, then burn" gives the explanation of "burn". A text without a known term
        // comes back unchanged.
        if (text.find(term) != std::string_view::npos) return explanation;
    }
    return std::string(text);
}

std::string ClientConfig::HeroName(std::string_view heroID) {
    return NameOrID(Instance().heroDesc, heroID);
}

std::string ClientConfig::Name(const HeroInfo& hero) {
    return HeroName(hero.ID);
}

std::string ClientConfig::Desc(const HeroInfo& hero) {
    const MapObjDesc* desc = Instance().heroDesc.Find(hero.ID);
    return desc ? desc->Desc : hero.ID;
}

std::string ClientConfig::RuneName(const HeroInfo& hero, int slotIndex) {
    // `auto` avoids a clash: inside this class the plain name `RuneDesc` means the method, which
    // hides the row type.
    const auto* rune = FindRune(hero, slotIndex);
    return rune ? rune->Name : fmt::format("{}Rune{}", hero.ID, slotIndex);
}

std::string ClientConfig::RuneDesc(const HeroInfo& hero, int slotIndex) {
    const auto* rune = FindRune(hero, slotIndex);
    return rune ? rune->Desc : fmt::format("{}Rune{}Desc", hero.ID, slotIndex);
}

std::string ClientConfig::NpcName(std::string_view npcID) {
    return NameOrID(Instance().npcDesc, npcID);
}

std::string ClientConfig::BossName(std::string_view bossID) {
    const BossDesc* boss = Instance().bossDesc.Find(bossID);
    // `Main` can be absent from an existing row, so it is tested before use; either gap gives the
    // ID.
    return boss && boss->Main ? boss->Main->Name : std::string(bossID);
}

std::string ClientConfig::BossPartName(std::string_view bossID, std::string_view partID) {
    const BossDesc* boss = Instance().bossDesc.Find(bossID);
    return boss ? NameOrID(boss->Subs, partID) : std::string(partID);
}

std::string ClientConfig::ItemName(const std::string& itemID) {
    const MapObjDesc* item = Instance().itemDesc.Find(itemID);
    return item ? item->Name : itemID + "Name";
}

std::string ClientConfig::ItemDesc(const std::string& itemID) {
    const MapObjDesc* item = Instance().itemDesc.Find(itemID);
    return item ? item->Desc : itemID + "Desc";
}

std::string ClientConfig::SkillName(const std::string& skillID) {
    // A row without a name does not end the search: the NPC table is asked next, and the
    // placeholder appears only if that has no row either.
    if (const auto* skill = Instance().skillDesc.Find(skillID); skill && skill->Name) return *skill->Name;
    const Texts* npcSkill = Instance().npcSkillDesc.Find(skillID);
    if (!npcSkill) return skillID + "Name";
    if (const std::string* name = npcSkill->Find("Name")) return *name;
    throw std::runtime_error("npcSkillDesc of " + skillID + " has no Name");
}

std::optional<std::string> ClientConfig::SkillDesc(const std::string& skillID, const std::vector<int>& runeSlots) {
    const auto* skill = Instance().skillDesc.Find(skillID);
    if (!skill) return "description of " + skillID;

    // The last list of the walk is the empty one, which names the plain description.
    std::optional<std::string> text;
    const auto tryVariant = [&](const std::vector<int>& slots) {
        std::string field = "Desc";
        // The slots become digits in a column name: slots 1 and 3 give "Desc13", and an empty list
        // leaves "Desc".
        for (const int slot : slots) field += std::to_string(slot);
        WithField(*skill, field, [&](const std::optional<std::string>& variant) { text = variant; });
    };
    // The last argument lets the walk go on while no text is found, so the first variant with a
    // text wins. If none has one, not even "Desc", the result is `nullopt`.
    MU::FullPermuation(runeSlots, tryVariant, [&] { return !text; });
    return text;
}

std::string ClientConfig::BuffName(const std::string& buffID) {
    return BuffText(buffID, "Name", buffID + "Name");
}

std::string ClientConfig::BuffDesc(const std::string& buffID) {
    return BuffText(buffID, "Desc", buffID + " Desc");
}

EquipDesc ClientConfig::EquipDescOf(const std::string& equipID) {
    return Instance().equipDesc.GetOr(equipID, {equipID, equipID, equipID});
}

std::string ClientConfig::EquipAttrDesc(const std::string& attrID, int value) {
    return Fill(TextOrKey(Instance().equipFuncDesc, attrID), "{0}", value);
}

std::string ClientConfig::EnchantDesc(const std::string& enchantID, int p0) {
    // The sign is dropped, so -15 is shown as 15, in line with the bounds from `GetEnchantMaxMin`.
    return Fill(TextOrKey(Instance().enchantAttrsDesc, enchantID), "{p0}", std::abs(p0));
}

ValueRange ClientConfig::GetEnchantMaxMin(const std::string& enchantID) {
    const EnchantAttrInfo& row = GameData::Instance().EnchantAttrs.At(enchantID);
    // Sorted after the signs are dropped, since that can reverse the order: -30 and -10 become 30
    // and 10, so the minimum is 10. The braces matter: with a list `std::minmax` returns values,
    // while two separate arguments would give references to temporaries that are already gone.
    const auto [least, most] = std::minmax({std::abs(row.p0min), std::abs(row.p0max)});
    return {least, most};
}

std::string ClientConfig::EnchantDescWithReforge(const std::string& enchantID) {
    const ValueRange range = GetEnchantMaxMin(enchantID);
    // `Fill` takes a single `int`, so the range is formatted here: bounds 10 and 30 give "10～30".
    return Cells::Replace(TextOrKey(Instance().enchantAttrsDesc, enchantID), "{p0}",
                          fmt::format("{}～{}", range.Min, range.Max));
}

std::string ClientConfig::ReforgeTip(const std::string& enchantID) {
    const ValueRange range = GetEnchantMaxMin(enchantID);
    return Fill(Fill(Translation("ReforgeSuccessTip"), "{0}", range.Min), "{1}", range.Max);
}

std::string ClientConfig::GetIdolName(const std::string& statue) {
    return Instance().idolDesc.At(statue).At("Name");
}

std::string ClientConfig::GetIdolDesc(const IdolLevel& idol) {
    return Fill(Instance().idolDesc.At(idol.Name).At("Desc"), "{0}", idol.EffectValueAt(idol.Level));
}

std::string ClientConfig::GetIdolUpgradeDesc(const IdolLevel& idol) {
    // The top level has no next value to announce, so this returns before `EffectValueAt` is asked
    // for `Level + 1`. The key is itself readable Chinese and is shown as it stands if it has no
    // translation.
    if (idol.Level == idol.MaxLevel) return Translation("已满级") + "\n" + GetIdolDesc(idol);
    std::string text = Instance().idolDesc.At(idol.Name).At("UpgradeDesc");
    text = Fill(text, "{0}", idol.EffectValueAt(idol.Level));
    text = Fill(text, "{1}", idol.EffectValueAt(idol.Level + 1));
    // At level 3 of 5 the heading is "Lv.3→Lv.4", above a text with the effects at levels 3 and 4.
    return fmt::format("Lv.{}→Lv.{}\n{}", idol.Level, idol.Level + 1, text);
}

const DestinyCardInfo& ClientConfig::Info(const std::string& cardID) {
    // The row belongs to `ConfigManager`, whose tables `Init` does not reload, so a change of
    // language leaves this reference valid.
    if (const DestinyCardInfo* row = ConfigManager::Instance().GetDestinyCardInfo(cardID)) return *row;
    throw std::runtime_error("Config/destinyCardInfo has no row " + cardID);
}

std::string ClientConfig::DestinyCardTitle(const std::string& cardID) {
    const DestinyCardInfo& card = Info(cardID);
    return Localized(card.titlecn, card.titleen);
}

std::string ClientConfig::CardDetailDesc(const std::string& cardID) {
    const DestinyCardInfo& card = Info(cardID);
    return Localized(card.desccn, card.descen);
}

} // namespace Quorin

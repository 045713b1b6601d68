/*
 * Looks up the display texts for units, items, skills, buffs and equipment by the ID each one
 * carries. Most functions pass that ID straight to the client texts; the win and lose conditions
 * also look at the kind of battle and fill in a name or a round number. Unit names take one more
 * step, which controls where a line may break.
 */
#include "battle/text/DisplayText.h"

#include <fmt/ranges.h>

#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattleModes.h"
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/reader/Cells.h"
#include "framework/Utf8.h"

namespace Quorin::DisplayText {
namespace {

// A cast of a null pointer gives null, so no battle and a battle of another mode both end in the
// empty text. The first case that fits wins: a battle that is both an escape and a boss battle
// gets the escape text.
std::string ConditionDesc(const Battle* battle, std::string_view outcome) {
    if (!dynamic_cast<const PVENormal*>(battle)) return "";
    const ClientConfig::Texts& texts = ClientConfig::Instance().winCondDesc.At(outcome);
    if (const auto* protect = dynamic_cast<const PVEProtectNpc*>(battle)) {
        if (!protect->Warrior2Protect) throw std::logic_error("the battle has nobody to protect");
        return Cells::Replace(texts.At("protectNpc"), "{npc}", Name(*protect->Warrior2Protect));
    }
    if (battle->IsEscapeBattle())
        return Cells::Replace(texts.At("escape"), "{round}", std::to_string(battle->MaxRound));
    return texts.At(battle->IsBossBattle() ? "boss" : "normal");
}

} // namespace

namespace {

std::string PlainName(const Warrior& warrior) {
    if (Is<Hero>(&warrior)) return ClientConfig::HeroName(warrior.ID);
    if (Is<BossNpc>(&warrior)) return ClientConfig::BossName(warrior.ID);
    if (const auto* part = As<BossPart>(&warrior)) {
        // The name of a part is looked up by its boss's ID and its own, so a part without a boss
        // shows its bare ID.
        return part->Master ? ClientConfig::BossPartName(part->Master->ID, part->ID) : part->ID;
    }
    return ClientConfig::NpcName(warrior.ID);
}

} // namespace

std::string Name(const Warrior& warrior) {
    // "沙丘之主 阿米尔·萨乌德" may go on two lines, but only at its space.
    return Utf8::Unbroken(PlainName(warrior));
}

std::string Name(const ItemOnMap& item) {
    return ClientConfig::ItemName(item.ID);
}

std::string Desc(const ItemOnMap& item) {
    return ClientConfig::ItemDesc(item.ID);
}

std::string Name(const Skill& skill) {
    return ClientConfig::SkillName(skill.ID);
}

std::string BuffName(const Buff& buff) {
    return ClientConfig::BuffName(buff.ID);
}

std::string BuffDesc(const Buff& buff) {
    return ClientConfig::BuffDesc(buff.ID);
}

EquipDesc Desc(const Equip& equip) {
    return ClientConfig::EquipDescOf(equip.ID);
}

std::string EquipFuncDesc(const Equip& equip) {
    const std::pair<std::string_view, int> stats[] = {{"最大生命值", equip.MaxHP}, {"最大护盾值", equip.MaxES},
                                                      {"物理攻击", equip.ATK},     {"魔法攻击", equip.POW},
                                                      {"护甲", equip.ARM},         {"抵抗", equip.RES}};
    std::vector<std::string> bonuses;
    for (const auto& [label, value] : stats) {
        // The plus in the format prints the sign of positive numbers too, so 5 reads +5 and -3
        // reads -3. Stats of zero are left out.
        if (value != 0) bonuses.push_back(fmt::format("{}{:+}", ClientConfig::Translation(label), value));
    }
    std::vector<std::string> attrs;
    for (const auto& [id, value] : EquipFactoryEx::EquipAttrIDs(equip)) {
        attrs.push_back(ClientConfig::EquipAttrDesc(id, value));
    }
    // The line break after the stats is added only if there are some, so a piece with attributes
    // alone does not open with an empty line. A piece with 5 attack and two attributes gives three
    // lines.
    return fmt::format("{}{}{}", fmt::join(bonuses, " , "), bonuses.empty() ? "" : "\n", fmt::join(attrs, "\n"));
}

std::string Desc(const EnchantAttr& enchantment) {
    return ClientConfig::EnchantDesc(enchantment.ID, enchantment.P0);
}

std::string WinConditionDesc(const Battle* battle) {
    return ConditionDesc(battle, "win");
}

std::string LoseConditionDesc(const Battle* battle) {
    return ConditionDesc(battle, "lose");
}

} // namespace Quorin::DisplayText

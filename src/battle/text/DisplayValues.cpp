/*
 * Computes the numbers in skill texts and hero panels. For a hero's skill, attributes are gathered
 * from the unit in battle or from the hero's record plus equipment, `ValueOf` picks a formula by
 * the skill's ID, and the result replaces {0} in the text. What runes change is read off a
 * throwaway copy of the skill, so that the skill passed in stays as it was. The equipment sums
 * feed both those attributes and the coloured marks.
 */
#include "battle/text/DisplayValues.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/damage/Calculation.h"
#include "battle/factories/SkillFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/pve/PatternSkill.h"
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipAttrBuff.h"
#include "battle/records/EquipFactory.h"
#include "battle/units/Hero.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "data/reader/Cells.h"
#include "framework/Saturate.h"

// The skills of heroes live above this layer, so they are told apart by their IDs.
namespace Quorin::DisplayValues {
namespace {

/// What stands for a value that only a battle can tell.
constexpr char Unknown[] = "X";

/// A copy of the skill with the runes of the equipped slots made on it, slot 0 first, as the battle makes them. The
/// runes that reach beyond their skill are left out: none of them changes what the panels show.
std::unique_ptr<Skill> WithRunes(const Skill& skill, const std::vector<std::string>& runeIDs,
                                 const std::array<bool, HeroInfo::RuneSlots>& equipped) {
    const SkillFactory& factory = SkillFactory::Instance();
    std::unique_ptr<Skill> copy = factory.CreateUnowned(skill.ID);
    // The copy is made from the ID alone, so the cost that the original has now is carried over
    // first; the runes then change that cost and not the one the copy was made with.
    if (auto* active = As<ActiveSkill>(copy.get())) active->SetFireCost(As<ActiveSkill>(&skill)->FireCost());
    // Both bounds are needed: a hero may list fewer runes than there are slots, and the empty list
    // from `RunesOfHeroWith` applies none.
    for (std::size_t slot = 0; slot < equipped.size() && slot < runeIDs.size(); ++slot) {
        if (!equipped[slot]) continue;
        if (const auto* change = factory.Classes.Runes.ShownOnSkill(runeIDs[slot])) (*change)(*copy);
    }
    return copy;
}

/// A hero's runes act on its own skills, so the hero whose skill list names this one holds them.
const std::vector<std::string>& RunesOfHeroWith(std::string_view skillID) {
    // Static, because the function returns a reference, which must stay valid after the call.
    static const std::vector<std::string> none;
    for (const auto& [id, config] : GameData::Instance().Heros) {
        if (config.Skills && std::ranges::find(*config.Skills, skillID) != config.Skills->end()) return config.Runes;
    }
    return none;
}

bool AnyHas(const EquipSlots& equips, std::string_view attrID) {
    return std::ranges::any_of(equips, [&](const EquipPtr& equip) {
        // Empty slots hold null and are passed over, so callers may hand in the slots as they are.
        return equip && std::ranges::any_of(equip->Attrs, [&](const auto& attr) { return attr->ID == attrID; });
    });
}

/// `variant` is what follows A, X and Y in the names of the parameters.
int StrengthFromTable(const Skill& skill, const std::string& variant, const WarriorConfig& attrs) {
    // A missing row or column counts as 0. With the variant "1" the columns read are A1, X1 and
    // Y1; with an empty one they are A, X and Y.
    const Table<int>* row = SkillFactory::Cfg(skill.ID);
    const auto parameter = [&](const char* name) { return row ? row->GetOr(name + variant, 0) : 0; };
    return Calculation::CalcBasicAttackByAXY(parameter("A"), parameter("X"), parameter("Y"), attrs.ATK, attrs.POW);
}

// No value means that the text is used as it stands, while `Unknown` is put into it. The cases by
// ID come first, since they override the general rules at the end. Rune slots count from 0, so
// `runes[1]` is the second slot.
std::optional<std::string> ValueOf(const Skill& skill, const WarriorConfig& attrs, const HeroInfo& info) {
    using namespace Calculation;
    using std::to_string;
    const std::string& id = skill.ID;
    const auto& runes = info.Runes;
    const auto* axy = As<ISkillWithAXY>(&skill);
    // Stays 0 for a skill without A, X and Y; the cases below that use it unchecked would then
    // show 0.
    const int strength = axy ? CalcBasicAttackByAXY(axy, attrs.ATK, attrs.POW) : 0;

    if (id == "TearOfStars") return to_string(StarTearsEffect(attrs.POW));
    if (id == "SpikedSkin") return to_string(SpikedSkinEffect(runes[0] ? attrs.RES : attrs.ARM));
    if (id == "ShieldRobot") return to_string(StrengthFromTable(skill, runes[1] ? "1" : "", attrs));
    if (id == "ShieldBash") return to_string(ShieldBashEffect(attrs.ARM, attrs.RES));
    // The second slot halves the number, dropping the fraction: 25 becomes 12.
    if (id == "AuraOfRegrowth" || id == "Crescent") return to_string(runes[1] ? strength / 2 : strength);
    if (id == "Eclipse") {
        if (!skill.Owner) return Unknown;
        // The bonus of one half makes the product a float, which is brought back into the range of
        // an int before it is printed.
        return to_string(SaturateToInt(static_cast<float>(Eclipse(skill.Owner->ES)) * (runes[0] ? 1.5f : 1.0f)));
    }
    if (id == "PureTide") {
        if (!runes[1]) return to_string(PureTide(attrs.MaxHP));
        return skill.Owner ? to_string(PureTide(skill.Owner->ES)) : Unknown;
    }
    if (id == "WildStance") return to_string(UnicornTreat(attrs.POW));
    if (id == "BloodThirst") return to_string(BloodThirst(attrs.POW, attrs.MaxHP));
    if (id.starts_with("DanceOfButterfly")) return to_string(DanceOfButterfly(attrs.POW));
    // Must come before the general strength below: a skill that has its own calculation and also
    // A, X and Y would otherwise show a number that ignores that calculation.
    if (Is<ISkillSpecialCalculate>(&skill)) return std::nullopt;

    if (axy) return to_string(strength);
    if (const auto* share = As<ISkillWithMaxHpPercentDamage>(&skill)) return to_string(share->Percent);
    return std::nullopt;
}

} // namespace

std::string Desc(const Skill& skill, const Warrior* warrior, const HeroInfo* info) {
    if (Is<Hero>(warrior)) {
        // Without the record the equipped runes are unknown, and both the text and its number
        // depend on them.
        if (!info) throw std::invalid_argument("describing " + skill.ID + " takes its hero's record");
        return DescWithAttrs(skill, HeroAttrsInBattle(*warrior), *info);
    }
    const auto* texts = ClientConfig::Instance().npcSkillDesc.Find(skill.ID);
    // A skill with no text shows its ID followed by "Desc", so a gap in the data is visible on
    // screen instead of stopping the battle.
    return NpcSkillValueReplace(warrior, &skill, texts ? texts->At("Desc") : skill.ID + " Desc");
}

std::string DescWithHeroEquipRune(const Skill& skill, const HeroInfo& info, const EquipSlots& equips) {
    return DescWithAttrs(skill, HeroCfgWithEquip(info, equips), info);
}

std::string DescWithAttrs(const Skill& skill, const WarriorConfig& attrs, const HeroInfo& info) {
    const std::optional<std::string> text = ClientConfig::SkillDesc(skill.ID, info.EquippedRuneSlots());
    if (!text) return skill.ID + " Desc";
    const std::optional<std::string> value = ValueOf(skill, attrs, info);
    return value ? Cells::Replace(*text, "{0}", *value) : *text;
}

std::string NpcSkillValueReplace(const Warrior* warrior, const Skill* skill, const std::string& desc) {
    const auto filledBy = [&](const Skill& source) {
        // Checked only once a number is really needed, so a text without one can be asked for
        // without a unit.
        if (!warrior) throw std::invalid_argument("describing " + source.ID + " takes a unit");
        const int value = Calculation::CalcBasicAttackByAXY(warrior, As<ISkillWithAXY>(&source));
        return Cells::Replace(desc, "{0}", std::to_string(value));
    };
    if (desc.find("{0}") != std::string::npos && Is<ISkillWithAXY>(skill)) return filledBy(*skill);
    // The number of this skill comes from its buff, which is made for the skill's owner just for
    // this calculation. It lives until the whole statement ends, and the result is a string of its
    // own, so nothing refers to the buff afterwards.
    if (skill && skill->ID == "Catastrophe")
        return filledBy(*SkillFactory::Instance().CreateUnowned("CatastropheBuff", skill->Owner));
    return desc;
}

WarriorConfig HeroAttrsInBattle(const Warrior& hero) {
    // Starts from the hero's configured values and overwrites the six below; the other fields keep
    // what the configuration says.
    WarriorConfig attrs = WarriorFactoryEx::HeroCfg(&hero);
    attrs.MaxHP = hero.MaxHP;
    attrs.MaxES = hero.MaxES;
    // Multiplied before it is divided, so that the percentage is not lost to integer division: 15
    // attack with an increase of 10 gives 15 * 110 / 100 = 16.
    attrs.ATK = hero.ATK * (hero.ATKInc + 100) / 100;
    attrs.POW = hero.POW * (hero.POWInc + 100) / 100;
    attrs.ARM = hero.TotalARM();
    attrs.RES = hero.TotalRES();
    return attrs;
}

WarriorConfig HeroCfgWithEquip(const HeroInfo& info, const EquipSlots& equips) {
    WarriorConfig attrs = WarriorFactoryEx::Cfg(info);
    const EquipBonus bonus = EquipValueAttrs(equips, info);
    attrs.MaxHP += bonus.MaxHP;
    attrs.MaxES += bonus.MaxES;
    attrs.ATK += bonus.ATK;
    attrs.POW += bonus.POW;
    attrs.ARM += bonus.ARM;
    attrs.RES += bonus.RES;
    return attrs;
}

EquipBonus EquipValueAttrs(const EquipSlots& equips, const HeroInfo& info) {
    EquipSlots worn = equips;
    // Empty slots go first, because `takeOff` reads the type of each piece without checking for
    // null.
    std::erase(worn, nullptr);
    const auto takeOff = [&](EquipType type) {
        std::erase_if(worn, [type](const EquipPtr& equip) { return equip->EquipType == type; });
    };
    // The order matters, since the second test sees only what the first has left. If a weapon
    // carries "NoArmor" and another piece "NoWeapon", the weapon is gone by then and the armour
    // stays on.
    if (AnyHas(worn, "NoWeapon")) takeOff(EquipType::Weapon);
    if (AnyHas(worn, "NoArmor")) takeOff(EquipType::Armor);

    EquipBonus sum;
    for (const EquipPtr& equip : worn) {
        sum.MaxHP += equip->MaxHP;
        sum.MaxES += equip->MaxES;
        sum.ATK += equip->ATK;
        sum.POW += equip->POW;
        sum.ARM += equip->ARM;
        sum.RES += equip->RES;
    }
    // Adds the whole armour, from equipment and the hero's own: 4 from equipment and 3 of its own
    // give 7 more attack. It counts once, however many pieces carry the attribute.
    if (AnyHas(worn, "AttackArmor")) sum.ATK += sum.ARM + WarriorFactoryEx::Cfg(info).ARM;
    if (AnyHas(worn, "PowerResistance")) sum.POW += sum.RES + WarriorFactoryEx::Cfg(info).RES;
    return sum;
}

std::array<std::string, 6> ExtValueByEquip(const HeroInfo& info, const EquipSlots& equips) {
    if (info.HealthyState == HeroHealtyState::Dead) return {};
    const EquipBonus bonus = EquipValueAttrs(equips, info);
    const WarriorConfig own = WarriorFactoryEx::Cfg(info);
    // The mark is the net change from the hero's own value, never below the floor. With 3 armour
    // and -5 from equipment the total stops at 0, so the mark says -3. A cancelled stat drops to
    // its floor whatever was added: 20 health with a floor of 1 gives -19.
    const auto mark = [](int base, int added, bool cancelled = false, int lowest = 0) {
        return AddMark((cancelled ? lowest : std::max(base + added, lowest)) - base);
    };
    return {mark(own.MaxHP, bonus.MaxHP, AnyHas(equips, "MaxHP"), 1),
            mark(own.MaxES, bonus.MaxES, AnyHas(equips, "NoSHD")),
            mark(own.ATK, bonus.ATK),
            mark(own.POW, bonus.POW),
            mark(own.ARM, bonus.ARM, AnyHas(equips, "NoARM")),
            mark(own.RES, bonus.RES, AnyHas(equips, "NoRES"))};
}

// A bonus of 0 still gives the pair of colour tags with nothing between them, so the result is
// never an empty string.
std::string AddMark(int bonus) {
    return fmt::format("<color={}>{}</color>", bonus > 0 ? "#55A600" : "#926DA4",
                       bonus == 0 ? "" : fmt::format("({:+})", bonus));
}

int GetActiveSkillCost(const ActiveSkill& skill, const HeroInfo& info) {
    const std::unique_ptr<Skill> shown = WithRunes(skill, WarriorFactoryEx::Cfg(info).Runes, info.Runes);
    return As<ActiveSkill>(shown.get())->FireCost();
}

std::optional<std::vector<std::string>> ShowPattern(const PatternSkill* skill,
                                                    const std::array<bool, HeroInfo::RuneSlots>& runes) {
    if (!skill) return std::nullopt;
    // The caller names no hero, so the runes are found through the hero whose skill list holds
    // this skill; if none does, the pattern is shown without runes.
    const std::unique_ptr<Skill> shown = WithRunes(*skill, RunesOfHeroWith(skill->ID), runes);
    const CardPattern pattern = As<PatternSkill>(shown.get())->CardsPattern();
    return std::vector<std::string>(pattern.begin(), pattern.end());
}

std::vector<std::shared_ptr<Skill>> GetBornSkill(const HeroInfo& info) {
    std::vector<std::shared_ptr<Skill>> shown;
    // `value_or` returns a list of its own, so the loop does not depend on how long the record
    // lives. Each ID is copied because the next line may replace it.
    for (std::string id : WarriorFactoryEx::Cfg(info).Skills.value_or(std::vector<std::string>())) {
        // The second rune slot swaps this skill for its single-target form, which has to happen
        // before the skill is created from its ID.
        if (id == "DanceOfButterflyAOE" && info.RuneSlotEquipped(1)) id = "DanceOfButterflySingle";
        std::shared_ptr<Skill> skill = SkillFactory::Instance().CreateUnowned(id);
        if (Displable(skill.get())) shown.push_back(std::move(skill));
    }
    return shown;
}

bool Displable(const Skill* skill) {
    if (Is<ActiveSkill>(skill) || Is<PatternSkill>(skill)) return true;
    const ClientConfig& texts = ClientConfig::Instance();
    // A skill that is neither active nor a pattern is shown only if one of the two tables has a
    // text for it.
    return skill && (texts.skillDesc.Contains(skill->ID) || texts.npcSkillDesc.Contains(skill->ID));
}

bool BuffIconDisplable(const Buff& buff) {
    if (Is<BuffWithOwnerByActiveSkill>(&buff) || Is<EquipAttrBuff>(&buff) || Is<Channeling>(&buff)) return false;
    return BuffIconDisplable(buff.ID);
}

bool BuffIconDisplable(std::string_view buffID) {
    const auto* texts = ClientConfig::Instance().buffDesc.Find(buffID);
    // A buff missing from the table does get an icon; only a row without "Desc" hides it.
    return !texts || texts->Contains("Desc");
}

std::vector<EquipPtr> LevelUpEquips(const Equip& equip) {
    std::vector<EquipPtr> upgrades;
    for (const std::string& id : EquipFactoryEx::LevelUpEquipIDs(equip)) {
        if (!id.empty()) upgrades.push_back(EquipFactory::Instance().CreateEquip(id));
    }
    return upgrades;
}

} // namespace Quorin::DisplayValues

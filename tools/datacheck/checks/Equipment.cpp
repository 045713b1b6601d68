// The equipment trees can be climbed and bought, every attribute is on some piece, and every enchantment can be drawn.

#include <algorithm>
#include <cctype>
#include <map>

#include "battle/factories/SkillFactory.h"
#include "battle/records/EquipFactory.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

// Checks each piece of equipment by itself and then the tables as a whole. The loop in
// CheckEquipment hands every row to the checks of its numbers, its attributes and its place in the
// tree, and gathers the attributes it meets. Questions about the whole table, such as whether an
// attribute is on no piece, can be answered only after that loop has ended. Enchantments follow
// the same pattern, with the types available at level 1 gathered on the way. References from rows
// to registered classes are checked by CheckEffects; here the registries are walked to find
// entries without a row.
constexpr const char* EquipTable = "Config/equipNew";
constexpr const char* EnchantTable = "Config/enchantattr";
// Serves both as the length of a piece's EncOP and as the number of distinct types that must be
// open at level 1, so the two change together.
constexpr int EnchantKinds = 4;

/// Achievements ask for a piece of the top level. Trinkets have no tree.
const std::map<EquipType, int> TopLevels{{EquipType::Weapon, 7}, {EquipType::Armor, 7}, {EquipType::Potion, 5}};

// Drops the blank entries, so that the size counts real choices: {"", "A"} is one upgrade, not
// two.
std::vector<std::string> Upgrades(const EquipConfig& piece) {
    auto ids = piece.LvUpEquip();
    std::erase(ids, "");
    return ids;
}

void CheckNamedPieces(const Checker& check) {
    const Row table = check.At(EquipTable);
    const std::pair<std::string, EquipType> starters[]{
        {"RustedSword", EquipType::Weapon}, {"LinenGarb", EquipType::Armor}, {"Saline", EquipType::Potion}};
    for (const auto& [id, type] : starters) {
        // A missing starter is reported once and skipped, since At below needs the row.
        if (!table.Refers(id, check.Data.Equips, "the table")) continue;
        const EquipConfig& piece = check.Data.Equips.At(id);
        check.At(EquipTable, id)
            .Expect(piece.eType == EnumName(type) && piece.unLockType == 0,
                    fmt::format("must be a free {}", EnumName(type)));
    }
    table.Refers("CodeofDarkness", check.Data.Equips, "the table");
}

/// Each step goes one level up within one tree, so that no piece can wait for itself to be unlocked.
void CheckPlaceInTree(const Row& row, const EquipConfig& piece, const Table<EquipConfig>& pieces) {
    const auto upgrades = Upgrades(piece);
    // Must return before TopLevels is read: trinkets have no entry there, and at() would throw.
    if (piece.Type() == EquipType::Trinket) {
        row.Expect(upgrades.empty(), "a trinket has no upgrades");
        return;
    }
    const int top = TopLevels.at(piece.Type());
    row.Expect(piece.Lv >= 1 && piece.Lv <= top, fmt::format("Lv goes from 1 to {}", top));
    // Climbing needs at least two ways on from every level but the last. A weapon of Lv 6 with one
    // upgrade is reported, one of Lv 7 with none is not.
    row.Expect(piece.Lv >= top || upgrades.size() >= 2, "a piece below the top offers a choice of upgrades");
    for (const std::string& id : upgrades) {
        const EquipConfig* next = pieces.Find(id);
        // An ID without a row passes here, because CheckEquipmentEffects already reports it. For
        // the others, both eType and wtype must match and Lv must rise by exactly 1, which rules
        // out loops: a chain that keeps rising can't return to its start.
        row.Expect(!next || (next->eType == piece.eType && next->wtype == piece.wtype && next->Lv == piece.Lv + 1),
                   id + " is not one level up in the same tree");
    }
    // Searches the whole table for a piece that lists this one among its upgrades. The search runs
    // only for pieces that are paid for, as the test of unLockType comes first.
    const auto leadsHere = [&](const auto& other) { return std::ranges::count(Upgrades(other.second), row.Key) > 0; };
    row.Expect(piece.unLockType == 0 || std::ranges::any_of(pieces, leadsHere), "is paid for, but nothing leads to it");
}

void CheckAttributes(const Row& row, const EquipConfig& piece) {
    const Table<int> attrs = piece.Attrs();
    for (const std::string id : {"EnergyHP", "MaxHP"}) {
        // Leaving the attribute out is fine; naming it with 0 or less is not.
        row.Expect(!attrs.Contains(id) || attrs.At(id) > 0, id + " needs a value above 0");
    }
    row.Expect(!attrs.Contains("NoArmor") || piece.Type() != EquipType::Weapon,
               "NoArmor on a weapon takes back health that MaxHP may never have given");
    // DrugScaleHPMult shares the prefix but doesn't count, so a potion that has it as its sole
    // Drug attribute is still reported.
    const auto isDrug = [](const auto& attr) {
        return attr.first.starts_with("Drug") && attr.first != "DrugScaleHPMult";
    };
    row.Expect(piece.Type() != EquipType::Potion || std::ranges::any_of(attrs, isDrug),
               "without a Drug attribute, potion cards do nothing");
}

void CheckPiece(const Row& row, const EquipConfig& piece) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold.
    row.Expect(!std::isdigit(static_cast<unsigned char>(row.Key.back())),
               "an ID that ends in a digit makes UIDs ambiguous");
    row.Expect(piece.Enc == 0 || piece.EncOPArr().size() == EnchantKinds, "EncOP has four numbers");

    const std::vector<int> cost = piece.ConsumeMoney();
    row.Expect(cost.size() == 3 && std::ranges::min(cost) >= 0, "a cost has three numbers, none negative");
    // The flag has to agree with the cost in both directions: {0, 50, 0} needs 1 and {0, 0, 0}
    // needs 0.
    row.Expect(piece.unLockType == (std::ranges::max(cost) > 0 ? 1 : 0), "unLockType is 1 with a cost and 0 without");
}

void CheckEnchantment(const Checker& check, const Row& row, const EnchantAttrInfo& info) {
    row.Expect(info.weight > 0, "the weight must be positive");
    row.Expect(info.StartLevel >= 1 && info.StartLevel <= info.MaxEffectEnchantLevel(),
               "StartLevel lies between 1 and the last level that raises the value");
    const auto limits = info.LevelP0SpanLimitArr();
    // Equal neighbours are allowed: with p0min 2, the limits 2, 4, 4, 7 pass, while 1, 4, 7 fail
    // at the first and 2, 5, 4 fail the order.
    row.Expect(info.p0min <= limits.front() && std::ranges::is_sorted(limits), "the limits rise from p0min to p0max");

    // Only the English text is consulted, and a row without one is not reported here, since
    // CheckEquipmentEffects asks for it.
    if (const std::string* text = check.English.enchantAttrsDesc.Find(row.Key)) {
        // Text and flag must agree both ways: a placeholder with enable 0 is reported, and so is
        // enable 1 without a placeholder. A minimum of 0 matters only where the value is shown.
        const bool hasValue = text->find("{p0}") != std::string::npos;
        row.Expect(hasValue == (info.enable > 0), "enable is 1 exactly when the text shows a value");
        row.Expect(!hasValue || info.p0min > 0, "a value of 0 does nothing");
    }
}

} // namespace

void CheckEquipment(Checker& check) {
    const GameData& data = check.Data;
    const EquipRegistry& equipment = EquipFactory::Instance().Registry;
    const auto& trialEffects = SkillFactory::Instance().Classes.BattleEffects.Classes();

    CheckNamedPieces(check);
    std::set<std::string> worn;
    check.ForEach(EquipTable, data.Equips, [&](const Row& row, const EquipConfig& piece) {
        for (const auto& [id, value] : piece.Attrs()) worn.insert(id);
        CheckPiece(row, piece);
        CheckAttributes(row, piece);
        CheckPlaceInTree(row, piece, data.Equips);
    });
    // Runs after the loop over the pieces, since worn is complete only then.
    for (const auto& [id, buff] : equipment.Attrs) {
        check.At(EquipTable).Expect(worn.contains(id), "no piece has the attribute " + id);
    }

    // A set, so several rows of one type count once: types 1, 1, 2 and 3 make three kinds and fail
    // the check below.
    std::set<int> kindsAtLevel1;
    check.ForEach(EnchantTable, data.EnchantAttrs, [&](const Row& row, const EnchantAttrInfo& info) {
        if (info.StartLevel == 1) kindsAtLevel1.insert(info.type);
        CheckEnchantment(check, row, info);
    });
    check.At(EnchantTable).Expect(kindsAtLevel1.size() == EnchantKinds, "each type needs a row with StartLevel 1");
    for (const auto& [id, kind] : equipment.Enchantments) {
        check.At(EnchantTable).Refers(id, data.EnchantAttrs, "the table");
    }

    // Starts from the registered effects, the reverse of the pass in CheckEffects. Testing the
    // smallest value covers them all, so a single 0 among the levels is enough to fail.
    check.ForEach("Config/battleeffect", trialEffects, [&](const Row& row, const auto&) {
        if (!row.Refers(row.Key, data.BattleEffects, "the table")) return;
        row.Expect(std::ranges::min(data.BattleEffects.At(row.Key).ps()) > 0, "each of the seven levels needs a value");
    });
}

} // namespace Quorin

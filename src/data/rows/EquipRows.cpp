/*
 * Turns the text cells of equipment and enchantment rows into values. Most getters parse anew on
 * each call, but the type, the enchant operations and the attributes can be kept as one shared set
 * that Cook hands out. Enchantment limits are gathered into one array, from which both the range
 * of a level and the highest useful level are worked out.
 */
#include "data/rows/EquipRows.h"

#include "data/reader/Cells.h"

namespace Quorin {

std::vector<std::string> EquipConfig::LvUpEquip() const {
    // A missing cell is an error, unlike an empty one, which still reaches Split.
    if (!sLvUpEquip) throw std::runtime_error("equipment " + ID + " has no sLvUpEquip cell");
    return Cells::Split(*sLvUpEquip, '&');
}

std::vector<int> EquipConfig::EncOPArr() const {
    return Cells::IntList(EncOP);
}

Table<int> EquipConfig::Attrs() const {
    Table<int> attrs;
    for (const std::string* cell : {&EnchantAttrs1, &EnchantAttrs2, &EnchantAttrs3, &EnchantAttrs4, &EnchantAttrs5}) {
        SetEnchantAttrs(attrs, *cell);
    }
    return attrs;
}

std::vector<int> EquipConfig::ConsumeMoney() const {
    std::vector<int> cost = Cells::IntList(consumeMoney);
    if (cost.size() < 2) throw std::runtime_error("equipment " + ID + " has no full consumeMoney");
    // The cell puts cipee first while callers expect medal first: cipee 5, medal 10, hiralion 2
    // comes out as 10, 5, 2.
    std::swap(cost[0], cost[1]);
    return cost;
}

std::shared_ptr<const EquipConfig::CookedCells> EquipConfig::Cook() const {
    // Without a kept set, the freshly read one is returned but not stored.
    if (Cooked) return Cooked;
    return std::make_shared<const CookedCells>(CookedCells{Type(), EncOPArr(), Attrs()});
}

void EquipConfig::KeepCooked() {
    // Must come first, or Cook would return the old set instead of reading the cells again.
    Cooked = nullptr;
    try {
        Cooked = Cook();
    } catch (const std::exception&) {
        // Left for `Cook` to throw when a piece of this row is made.
    }
}

void EquipConfig::SetEnchantAttrs(Table<int>& attrs, const std::string& cell) {
    const auto pieces = Cells::List(cell);
    // An empty cell adds nothing, and an attribute without a value gets 0.
    if (!pieces.empty()) attrs.Add(pieces[0], pieces.size() > 1 ? Cells::Int(pieces[1]) : 0);
}

std::array<int, EnchantAttrInfo::MaxEnchantlv> EnchantAttrInfo::LevelP0SpanLimitArr() const {
    return {lv1UpLimiet, lv2UpLimiet, lv3UpLimiet, lv4UpLimiet, lv5UpLimiet, lv6UpLimiet, p0max};
}

ValueRange EnchantAttrInfo::GetLevelRange(int enLevel) const {
    const auto limits = LevelP0SpanLimitArr();
    // A level read from a save may be anything, hence the checked access.
    const auto limitOf = [&](int level) { return limits.at(static_cast<std::size_t>(level - 1)); };
    // With StartLevel 1, level 3 runs from lv2UpLimiet to lv3UpLimiet, and level 7 from
    // lv6UpLimiet to p0max.
    return {enLevel <= StartLevel ? p0min : limitOf(enLevel - 1), enLevel < MaxEnchantlv ? limitOf(enLevel) : p0max};
}

int EnchantAttrInfo::MaxEffectEnchantLevel() const {
    if (enable == 0) return StartLevel;
    const auto limits = LevelP0SpanLimitArr();
    // Walks down to the first level whose limit differs from the one below: limits 10, 20, 30, 30,
    // 30, 30, 30 give 3.
    for (int level = MaxEnchantlv; level >= 2; --level) {
        if (limits[level - 1] != limits[level - 2]) return level;
    }
    return StartLevel;
}

} // namespace Quorin

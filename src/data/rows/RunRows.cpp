/*
 * Converts the rows that shape a run: route cards, difficulty rewards, destiny cards, fixed
 * challenges and teleport awards. Numbered columns such as event1 to event5 are gathered into
 * lists or tables, and text cells are split when asked for. Reward lookups build the full table of
 * battle kinds first and then pick one number from it.
 */
#include "data/rows/RunRows.h"

#include "data/reader/Cells.h"

namespace Quorin {

// The keys are the card kinds' names, written out by hand, so a new column must be added here as
// well.
Table<int> TrialDiffInfo::CardDic() const {
    return {{"Boss", Boss},         {"Treasure", Treasure},    {"Byroad", Byroad},
            {"Normal", Normal},     {"Elite", Elite},          {"TrappedCaravan", TrappedCaravan},
            {"Portal", Portal},     {"Tavern", Tavern},        {"Priest", Priest},
            {"BoneFire", BoneFire}, {"ElfArtisan", ElfArtisan}};
}

std::string DifficultyInfo::KeyOf(Difficulty difficulty, int sufferingLv) {
    // Relies on Suffering being the highest difficulty. Those below it ignore sufferingLv, so Hard
    // gives "Hard" at any level, while Suffering at level 3 gives "Suffering3".
    if (difficulty < Difficulty::Suffering) return EnumName(difficulty);
    return EnumName(Difficulty::Suffering) + std::to_string(sufferingLv);
}

Table<std::vector<int>> DifficultyInfo::Rewards() const {
    return {{"Normal", Cells::IntList(Normal)},
            {"Elite", Cells::IntList(Elite)},
            {"Boss", Cells::IntList(Boss)},
            {"Protect", Cells::IntList(Protect)},
            {"Escape", Cells::IntList(Escape)}};
}

int DifficultyInfo::GetCurrencyNum(const std::string& battleKind, CurrencyType currency) const {
    // Coins are the first number of a reward cell. Any other currency gives 0 without looking up
    // the battle kind.
    return currency == CurrencyType::AbyssCoin ? Rewards().At(battleKind).at(0) : 0;
}

int DifficultyInfo::GetCurrencyNum(const std::string& battleKind, RaiseRes resource) const {
    if (resource < RaiseRes::Medal || resource > RaiseRes::Hiralion) return 0;
    // The 1 skips the coins at the front, so the enum's order must match the cell's: medal, cipee,
    // hiralion. A cell with too few numbers throws.
    return Rewards().At(battleKind).at(1 + static_cast<std::size_t>(resource));
}

std::vector<int> DestinyCardInfo::Events() const {
    std::vector<int> events{event1, event2, event3, event4, event5};
    // 0 stands for no event: 4, 0, 7, 0, 0 becomes 4, 7.
    std::erase(events, 0);
    return events;
}

IntTable<int> DestinyCardEventInfo::ResultDic() const {
    IntTable<int> weights{{result1, p1}, {result2, p2}, {result3, p3}};
    // Drops result 0 with its weight, so that it can't be drawn. Results 5, 8 and 0 with weights
    // 70, 30 and 0 leave only 5 and 8.
    weights.Remove(0);
    return weights;
}

std::vector<std::string> BattleFixedInfo::GetHeros() const {
    return Cells::List(Heros);
}

std::vector<std::string> BattleFixedInfo::GetHeroLV() const {
    return Cells::List(HeroLV);
}

std::vector<std::string> BattleFixedInfo::GetHeroRunes() const {
    return Cells::List(HeroRunes);
}

std::vector<std::string> BattleFixedInfo::GetHerosCardType() const {
    return Cells::List(HerosCardType);
}

std::vector<std::string> BattleFixedInfo::GetFateCards() const {
    return Cells::List(FateCards);
}

std::vector<std::string> BattleFixedInfo::GeRewards() const {
    return Cells::List(Rewards);
}

float BattleFixedInfo::GetValueScale() const {
    // The cell is a percentage: 120 gives 1.2.
    return static_cast<float>(Cells::Int(ValueScale)) / 100.0f;
}

Table<std::vector<std::string>> BattleFixedInfo::GetEquipAndEnchantsDic() const {
    Table<std::vector<std::string>> enchantments;
    for (const std::string* cell :
         {&EquipAndEnchants1, &EquipAndEnchants2, &EquipAndEnchants3, &EquipAndEnchants4, &EquipAndEnchants5}) {
        const auto ids = Cells::List(*cell);
        // Needed before front() below, which must not be called on an empty list.
        if (ids.empty()) throw std::runtime_error(fmt::format("challenge {} has an empty equipment cell", id));
        // The first ID is the equipment and the rest are its enchantments; a lone ID gets an empty
        // list.
        enchantments.Add(ids.front(), {ids.begin() + 1, ids.end()});
    }
    return enchantments;
}

IntTable<std::vector<std::string>> BattleFixedInfo::GetMonstersDic() const {
    IntTable<std::vector<std::string>> floors;
    for (const std::string* cell : {&Monsters1, &Monsters2, &Monsters3, &Monsters4, &Monsters5}) {
        // The count before adding is the next key, so the five cells become floors 0 to 4. A floor
        // without monsters is still added, which keeps the later numbers in place.
        floors.Add(floors.Count(), Cells::List(*cell));
    }
    return floors;
}

std::vector<std::string> TeleportAwardInfo::Draws() const {
    return Cells::List(draws);
}

} // namespace Quorin

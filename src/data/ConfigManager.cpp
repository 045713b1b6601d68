/*
 * Loads its tables once, on construction, and then checks rules that later code relies on. A
 * broken rule throws an error that names the table, the row and the field, so that bad data shows
 * up at loading and not in the middle of play. The checks read the finished tables, which is why
 * they run after the last load. The two lookups at the end join the faction enum with the loaded
 * rows and throw when a row they need is absent.
 */
#include "data/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "data/reader/CsvHelper.h"
#include "data/reader/DataError.h"
#include "data/reader/JsonReader.h"

namespace Quorin {
namespace {

// A challenge's party: four heroes, each with a level, four rune slots and a card type.
constexpr std::size_t ChallengeParty = 4;
// This is the length of a string, one character for each slot, while `ChallengeParty` counts the
// items of a list.
constexpr std::size_t ChallengeRunes = 4;
// A cost is paid in medal, cipee and hiralion; a battle's reward in coins, medal, cipee and hiralion.
constexpr std::size_t CostAmounts = 3;
constexpr std::size_t RewardAmounts = 4;

template <class Key>
std::string RowName(const Key& row) {
    // Needs `if constexpr`: with a plain `if` both branches would be compiled for each key type,
    // and `std::to_string` does not accept a string.
    if constexpr (std::is_same_v<Key, std::string>)
        return row;
    else
        return std::to_string(row);
}

template <class Key>
void RefuseCount(const char* table, const Key& row, const std::string& field, const std::vector<int>& amounts,
                 std::size_t count, const char* what) {
    if (amounts.size() == count) return;
    throw DataError::InField(table, RowName(row), field, fmt::format("needs {} numbers: {}", count, what));
}

// A cost below nothing would be paid by giving, and is payable however poor the profile.
template <class Key>
void RefuseCost(const char* table, const Key& row, const std::string& field, const std::vector<int>& amounts) {
    // The count comes first, so a list wrong in both ways reports its count. Zeros are allowed: 5,
    // 0, 0 passes, 5, 0 fails by count and 5, -1, 0 fails by sign.
    RefuseCount(table, row, field, amounts, CostAmounts, "medal, cipee and hiralion");
    if (std::ranges::any_of(amounts, [](int amount) { return amount < 0; }))
        throw DataError::InField(table, RowName(row), field, "a cost cannot be below 0");
}

// Upgrading and hiring pay every amount of a cost by its place, and rewarding a battle every amount of its reward.
void RefuseUnpayable(const ConfigManager& config) {
    for (const auto& [level, row] : config.FactionUpGradeDic) {
        // Walks the enum and not the cells of the row, so a faction without a cost at some listed
        // level is refused too.
        for (const FactionEnum faction : EnumValues<FactionEnum>()) {
            // The columns are the faction's name with a small first letter.
            std::string field = EnumName(faction);
            // Only the error message uses the small letter; the lookup below takes the enum's name
            // unchanged. The cast is needed because `std::tolower` is undefined for the negative
            // values that a plain `char` can hold.
            field.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(field.front())));
            RefuseCost("Config/factionResource", level, field, row.GetFactionComsume(EnumName(faction)));
        }
    }
    for (const auto& [level, row] : config.InnUpGradeDic)
        RefuseCost("Config/innResource", level, "resources", row.ConsumeMoney());
    for (const auto& [level, row] : config.StatueUpGradeDic) {
        for (const StatueEnum statue : EnumValues<StatueEnum>()) {
            const std::string field = EnumName(statue);
            RefuseCost("Config/statueResource", level, field, row.GetStatueRes(field));
        }
    }
    for (const auto& [id, row] : config.AwardCardsDic)
        RefuseCost("Config/awardCardInfo", id, "consumeMoney", row.ConsumeMoney());
    for (const auto& [id, row] : config.DifficultyInfoDic) {
        // Coins come first in a reward, so its places are shifted by one against a cost: medal is
        // at index 1 here and at index 0 there.
        for (const auto& [kind, reward] : row.Rewards())
            RefuseCount("Config/difficultyInfo", id, kind, reward, RewardAmounts, "coins, medal, cipee and hiralion");
    }
}

// Setting up a challenge, entering its floors and paying its reward index these cells without a check.
void RefuseUnplayableChallenge(int id, const BattleFixedInfo& challenge) {
    const auto refuse = [&](const std::string& field, const std::string& problem) {
        // Throwing ends the whole check, so no caller below needs a `return`, and the first
        // problem found is the one reported.
        throw DataError::InField("Config/battleeFixed", std::to_string(id), field, problem);
    };
    const std::pair<const char*, std::vector<std::string>> party[] = {{"Heros", challenge.GetHeros()},
                                                                      {"HeroLV", challenge.GetHeroLV()},
                                                                      {"HeroRunes", challenge.GetHeroRunes()},
                                                                      {"HerosCardType", challenge.GetHerosCardType()}};
    for (const auto& [field, items] : party) {
        if (items.size() != ChallengeParty)
            refuse(field, fmt::format("needs {} items, one for each hero", ChallengeParty));
    }
    for (const std::string& runes : challenge.GetHeroRunes()) {
        if (runes.size() != ChallengeRunes)
            refuse("HeroRunes", fmt::format("\"{}\" is not {} digits", runes, ChallengeRunes));
    }
    // A challenge pays no coins, hence three amounts here and not `RewardAmounts`.
    if (challenge.GeRewards().size() != 3) refuse("Rewards", "needs three amounts: medal, cipee and hiralion");
    const auto cards = challenge.GetFateCards();
    const auto floors = challenge.GetMonstersDic();
    // Must stay ahead of the loop, which uses the index of a card to look up its floor. Fewer
    // cards than floors are accepted.
    if (std::ssize(cards) > floors.Count())
        refuse("FateCards", fmt::format("holds more than {} cards", floors.Count()));
    for (std::size_t floor = 0; floor < cards.size(); ++floor) {
        // Floors count from 0 but their columns from 1: a "Boss" card at index 2 whose floor has
        // no monsters is reported under "Monsters3".
        if (cards[floor] == "Boss" && floors.At(static_cast<int>(floor)).empty()) {
            refuse(fmt::format("Monsters{}", floor + 1), "needs the boss of its floor");
        }
    }
}

// The readers let a missing cell or a bad number pass; these would stop a run or a challenge half-way.
void RefuseUnplayable(const ConfigManager& config) {
    // A hard-core run takes the first span at its start; 0 means no added effects.
    if (config.HardCoreInfo.DaySpan.empty() || config.HardCoreInfo.DaySpan.front() < 0) {
        throw DataError::InField("Config/HardCoreSetting", "DaySpan", "DaySpan",
                                 "needs a first number of days, 0 or more");
    }
    for (const auto& [id, challenge] : config.BattleFixedDic) {
        const std::string* cells[] = {&challenge.EquipAndEnchants1, &challenge.EquipAndEnchants2,
                                      &challenge.EquipAndEnchants3, &challenge.EquipAndEnchants4,
                                      &challenge.EquipAndEnchants5};
        // The place in the array gives the column in the message, so the array must keep the order
        // of the columns: index 0 is "EquipAndEnchants1".
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            if (cells[i]->empty()) {
                throw DataError::InField("Config/battleeFixed", std::to_string(id),
                                         fmt::format("EquipAndEnchants{}", i + 1), "is required");
            }
        }
    }
    // Starts after the loop above has passed every challenge, so an empty equipment cell in a late
    // row is reported before a wrong party in an early one.
    for (const auto& [id, challenge] : config.BattleFixedDic) RefuseUnplayableChallenge(id, challenge);
    RefuseUnpayable(config);
}

} // namespace

ConfigManager::ConfigManager(const AssetStore& assets) {
    CsvHelper::Load(assets, "Config/faction", '*', FactionInfoDic);
    CsvHelper::Load(assets, "Config/trialDiffInfo", ',', TrialDiffInfoDic);
    CsvHelper::Load(assets, "Config/factionResource", '*', FactionUpGradeDic);
    CsvHelper::Load(assets, "Config/innResource", '*', InnUpGradeDic);
    CsvHelper::Load(assets, "Config/statueResource", '*', StatueUpGradeDic);
    CsvHelper::Load(assets, "Config/awardCardInfo", '*', AwardCardsDic);
    CsvHelper::Load(assets, "ClientConfig/cn/sceneInfos", '*', SceneDic);
    JsonReader::LoadConfig(assets, "idolEffects", idolEffects);
    CsvHelper::Load(assets, "Config/battleeFixed", '*', BattleFixedDic);
    CsvHelper::Load(assets, "ClientConfig/cn/battleFixedInfo", '*', BattleFixedDesDic);
    CsvHelper::Load(assets, "Config/destinyCardInfo", '*', DestinyCardInfoDic);
    CsvHelper::Load(assets, "Config/destinyCardEventInfo", '*', DestinyCardEventInfoDic);
    CsvHelper::Load(assets, "Config/destinyCardResultInfo", '*', DestinyCardResultInfoDic);
    JsonReader::LoadConfig(assets, "byroadCardCfg", DestinyEventCardCfgDic);
    CsvHelper::Load(assets, "Config/difficultyInfo", '*', DifficultyInfoDic);
    CsvHelper::Load(assets, "Config/guideinfo", '*', GuideInfoDic);
    JsonReader::LoadConfig(assets, "HardCoreSetting", HardCoreInfo);
    // Stays last because it reads tables from several of the loads above. An exception here leaves
    // the constructor, so no instance comes into being with refused data.
    RefuseUnplayable(*this);
}

std::vector<int> ConfigManager::GetFactionUpGradeConsume(const std::string& faction, int level) const {
    const FactionUpGrageInfo* row = GetFactionInfoUpGradeinfos(level);
    if (!row) throw std::runtime_error(fmt::format("Config/factionResource has no level {}", level));
    // The name is checked before it is used to pick a column; an unknown level is reported first
    // if both are wrong.
    if (!FindEnum<FactionEnum>(faction)) throw std::invalid_argument("no such a faction: " + faction);
    // The amounts are medal, cipee and hiralion in that order; loading has refused rows with
    // another count or a negative amount.
    return row->GetFactionComsume(faction);
}

std::optional<std::string> ConfigManager::GetHeroFaction(const std::string& heroID) const {
    for (const FactionEnum faction : EnumValues<FactionEnum>()) {
        std::string name = EnumName(faction);
        const FactionInfo* row = GetFactionInfo(name);
        // A missing row throws only when the walk reaches it: a hero listed by an earlier faction
        // has been returned by then.
        if (!row) throw std::runtime_error("Config/faction has no row " + name);
        // Kept in a variable so that the search and the `end()` it is compared with belong to the
        // same list.
        const auto heros = row->GetAllHeros();
        if (std::ranges::find(heros, heroID) != heros.end()) return name;
    }
    return std::nullopt;
}

} // namespace Quorin

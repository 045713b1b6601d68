#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"

namespace Quorin {

/// The size of a difficulty's route map and how many cards of each kind lie on it.
struct TrialDiffInfo {
    std::string ID;
    int Route = 0, Length = 0;
    int Boss = 0, Treasure = 0, Byroad = 0, Normal = 0, Elite = 0, TrappedCaravan = 0, Portal = 0, Tavern = 0;
    int Priest = 0, BoneFire = 0, ElfArtisan = 0;
    QUORIN_FIELDS(ID, Route, Length, Boss, Treasure, Byroad, Normal, Elite, TrappedCaravan, Portal, Tavern, Priest,
                  BoneFire, ElfArtisan)

    Table<int> CardDic() const;
};

struct DifficultyInfo {
    std::string id;
    int OriginalBE = 0;                               ///< Battle effects drawn at the start of a run.
    std::string Normal, Elite, Boss, Protect, Escape; ///< Rewards: coins, medal, cipee, hiralion.
    int NomalMult = 0, EliteMult = 0, BossMult = 0;
    int P = 0; ///< Multiplies what a run brings home.
    std::string Titlecn, Desccn, Summarycn, Titleen, Descen, Summaryen;
    QUORIN_FIELDS(id, OriginalBE, Normal, Elite, Boss, Protect, Escape, NomalMult, EliteMult, BossMult, P, Titlecn,
                  Desccn, Summarycn, Titleen, Descen, Summaryen)
    QUORIN_COMPUTED(TrueNomalMult, TrueEliteMult, TrueBossMult)

    /// The key of a row: "Hard", or "Suffering3".
    static std::string KeyOf(Difficulty difficulty, int sufferingLv);

    Table<std::vector<int>> Rewards() const;
    int GetCurrencyNum(const std::string& battleKind, CurrencyType currency) const;
    int GetCurrencyNum(const std::string& battleKind, RaiseRes resource) const;
    float TrueNomalMult() const { return static_cast<float>(NomalMult) / 100.0f; }
    float TrueEliteMult() const { return static_cast<float>(EliteMult) / 100.0f; }
    float TrueBossMult() const { return static_cast<float>(BossMult) / 100.0f; }
};

struct DestinyCardInfo {
    std::string id;
    int type = 0; ///< A `DestinyCardType`.
    int event1 = 0, event2 = 0, event3 = 0, event4 = 0, event5 = 0;
    std::string titlecn, desccn, titleen, descen;
    QUORIN_FIELDS(id, type, event1, event2, event3, event4, event5, titlecn, desccn, titleen, descen)

    std::vector<int> Events() const;
};

struct DestinyCardEventInfo {
    int id = 0, type = 0, function = 0;
    int result1 = 0, p1 = 0, result2 = 0, p2 = 0, result3 = 0, p3 = 0;
    std::string titlecn, desccn, invalidcn, titleen, descen, invaliden;
    QUORIN_FIELDS(id, type, function, result1, p1, result2, p2, result3, p3, titlecn, desccn, invalidcn, titleen,
                  descen, invaliden)
    QUORIN_COMPUTED(CardEventRandomFixed)

    /// Result to weight.
    IntTable<int> ResultDic() const;
    Quorin::CardEventRandomFixed CardEventRandomFixed() const {
        return static_cast<Quorin::CardEventRandomFixed>(type);
    }
};

struct DestinyCardResultInfo {
    int id = 0;
    std::string titlecn, desccn, tipcn, titleen, descen, tipen;
    QUORIN_FIELDS(id, titlecn, desccn, tipcn, titleen, descen, tipen)
};

/// A challenge: a run with a given party, equipment and floors.
struct BattleFixedInfo {
    int id = 0;
    std::string Heros, HeroLV, HeroRunes, HerosCardType, ValueScale, FateCards, Rewards;
    std::string EquipAndEnchants1, EquipAndEnchants2, EquipAndEnchants3, EquipAndEnchants4, EquipAndEnchants5;
    std::string Monsters1, Monsters2, Monsters3, Monsters4, Monsters5;
    QUORIN_FIELDS(id, Heros, HeroLV, HeroRunes, HerosCardType, ValueScale, FateCards, Rewards, EquipAndEnchants1,
                  EquipAndEnchants2, EquipAndEnchants3, EquipAndEnchants4, EquipAndEnchants5, Monsters1, Monsters2,
                  Monsters3, Monsters4, Monsters5)
    QUORIN_COMPUTED(GetValueScale)

    std::vector<std::string> GetHeros() const;
    /// Counted from 1.
    std::vector<std::string> GetHeroLV() const;
    /// Four characters a hero, '1' for an equipped slot.
    std::vector<std::string> GetHeroRunes() const;
    std::vector<std::string> GetHerosCardType() const;
    std::vector<std::string> GetFateCards() const;
    /// Medal, cipee, hiralion.
    std::vector<std::string> GeRewards() const;
    float GetValueScale() const;
    /// Equipment ID to the enchantments on it.
    Table<std::vector<std::string>> GetEquipAndEnchantsDic() const;
    /// Floor, from 0, to its monsters.
    IntTable<std::vector<std::string>> GetMonstersDic() const;
};

struct BattleFiedDesInfo {
    std::string id, nameCN, nameEN, desCN, desEn;
    QUORIN_FIELDS(id, nameCN, nameEN, desCN, desEn)
};

struct TeleportAwardInfo {
    int id = 0, coin = 0, res = 0;
    std::string draws;
    QUORIN_FIELDS(id, coin, res, draws)

    std::vector<std::string> Draws() const;
};

struct HardCoreSettingInfo {
    std::vector<int> DaySpan;
    QUORIN_FIELDS(DaySpan)
};

} // namespace Quorin

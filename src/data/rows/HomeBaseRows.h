/*
 * Describes the rows for factions, the inn, statues, officers, buildings and achievements. Costs
 * and hero lists are kept as the text of their cells, and the getters turn them into lists when
 * asked. An upgrade row covers one level, with a column for each faction or statue where the cost
 * differs between them.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Table.h"

// Every cost here lists medal, cipee and hiralion, and the row of a level holds the cost of reaching it.

namespace Quorin {

struct FactionInfo {
    std::string id;
    // Any value other than 0 counts as selectable.
    int selectable = 0;
    // Two separate lists: heros feeds OriginalHeros and locked_heros feeds LockedHeros.
    std::string heros, locked_heros;
    int Lock = 0; ///< 0: unlocked when the tutorial ends.
    std::string buff;
    std::string name_cn, desc_cn, desc_enchant_cn, name_en, desc_en, desc_enchant_en;
    QUORIN_FIELDS(id, selectable, heros, locked_heros, Lock, buff, name_cn, desc_cn, desc_enchant_cn, name_en, desc_en,
                  desc_enchant_en)
    QUORIN_COMPUTED(Selectable)

    bool Selectable() const { return selectable != 0; }
    std::vector<std::string> OriginalHeros() const;
    std::vector<std::string> LockedHeros() const;
    // Joins both lists, so use it where it does not matter whether a hero is locked.
    std::vector<std::string> GetAllHeros() const;
};

struct FactionUpGrageInfo {
    int level = 0;
    // One cost cell for each faction; GetFactionComsume maps a faction's name to its column.
    std::string auland, ancientCouncil, chantigard, guardiansOfNature, ravenEye;
    QUORIN_FIELDS(level, auland, ancientCouncil, chantigard, guardiansOfNature, ravenEye)

    std::vector<int> Auland() const;
    std::vector<int> AncientCouncil() const;
    std::vector<int> Chantigard() const;
    std::vector<int> GuardiansOfNature() const;
    std::vector<int> RavenEye() const;
    // Takes the name of a FactionEnum entry, not the name shown to the player.
    std::vector<int> GetFactionComsume(const std::string& faction) const;
};

struct InnUpGradeInfo {
    int level = 0;
    // The cost as text, which ConsumeMoney reads into numbers.
    std::string resources;
    QUORIN_FIELDS(level, resources)

    std::vector<int> ConsumeMoney() const;
};

struct StatueUpGradeInfo {
    int level = 0;
    // Cost cells rather than stats: ATK here is the price of raising the ATK statue to this level.
    std::string ATK, Coin, ES, EN, PT;
    QUORIN_FIELDS(level, ATK, Coin, ES, EN, PT)

    std::vector<int> GetStatueRes(const std::string& statue) const;
};

/// An officer.
struct AwardCardInfo {
    std::string ID, consumeMoney;
    std::string titlecn, funccn, desccn, titleen, funcen, descen;
    QUORIN_FIELDS(ID, consumeMoney, titlecn, funccn, desccn, titleen, funcen, descen)

    std::vector<int> ConsumeMoney() const;
};

/// A building.
struct SceneInfo {
    std::string ID, TitleCN, TitleEN, DetailDescCN, DetailDescEN;
    int Lock = 0; ///< 0: unlocked when the tutorial ends.
    QUORIN_FIELDS(ID, TitleCN, TitleEN, DetailDescCN, DetailDescEN, Lock)
};

struct AchievementInfo {
    std::string ID, NameCN, NameEN, DescCN, DescEN;
    QUORIN_FIELDS(ID, NameCN, NameEN, DescCN, DescEN)
};

} // namespace Quorin

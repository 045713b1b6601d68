#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Table.h"

namespace Quorin {

/// A hero, a monster or an elite, before any scaling.
struct WarriorConfig {
    std::optional<std::string> AI;
    std::vector<std::string> CardTypes;
    std::string AttackType; ///< "physic", "magic" or "chaos".
    int MaxHP = 0;
    int MaxES = 0;
    int ATK = 0;
    int POW = 0;
    int ARM = 0;
    int RES = 0;
    std::optional<std::vector<int>> AttackRange;
    int MoveRange = 0;
    std::string State;
    std::optional<std::vector<std::string>> Skills;
    std::vector<std::string> Runes; ///< In slot order.
    int NoCounterAttack = 0;
    int Summoned = 0;
    int CantSetToMap = 0;
    std::optional<std::vector<std::string>> Maps; ///< The environments it appears in; none means all.
    std::string MovingType;                       ///< "InFly" or "OnGround".
    int UnlockLv = 0;
    QUORIN_FIELDS(AI, CardTypes, AttackType, MaxHP, MaxES, ATK, POW, ARM, RES, AttackRange, MoveRange, State, Skills,
                  Runes, NoCounterAttack, Summoned, CantSetToMap, Maps, MovingType, UnlockLv)
};

/// A boss, or one of its parts. It holds its own kind in `Subs`, so its destructor is defined where the type is
/// complete: Clang would otherwise need the finished entry type while still building it.
struct BossOrPartConfig {
    BossOrPartConfig() = default;
    BossOrPartConfig(const BossOrPartConfig&) = default;
    BossOrPartConfig(BossOrPartConfig&&) noexcept = default;
    BossOrPartConfig& operator=(const BossOrPartConfig&) = default;
    BossOrPartConfig& operator=(BossOrPartConfig&&) noexcept = default;
    ~BossOrPartConfig();

    std::optional<std::string> AI;
    int Width = 0;
    int Height = 0;
    int Dx = 0; ///< A part's offset from the boss's anchor.
    int Dy = 0;
    std::string AttackType;
    int MaxHP = 0;
    int MaxES = 0;
    int ATK = 0;
    int POW = 0;
    int ARM = 0;
    int RES = 0;
    int HPBar = 0;
    std::string State;
    std::vector<std::string> Skills;
    std::string Map;
    std::optional<Table<BossOrPartConfig>> Subs; ///< Required of a boss, if only empty.
    std::optional<Table<int>> BossStates;        ///< The health of each form.
    Table<std::vector<std::string>> BossStatesSkill;
    QUORIN_FIELDS(AI, Width, Height, Dx, Dy, AttackType, MaxHP, MaxES, ATK, POW, ARM, RES, HPBar, State, Skills, Map,
                  Subs, BossStates, BossStatesSkill)
};

/// Makes Clang define the row's destructor here. Otherwise the first to need it is the `std::pair` of a name and a row
/// that iterating a table of rows instantiates, and that destructor needs the pair complete while it is being made.
inline void DestroyBossRow(BossOrPartConfig& row) {
    row.~BossOrPartConfig();
}

struct MonsterAttrCalInfo {
    std::string id;
    int normal = 0;
    int normal_add = 0;
    int elite = 0;
    int elite_add = 0;
    int boss = 0;
    int boss_add = 0;
    QUORIN_FIELDS(id, normal, normal_add, elite, elite_add, boss, boss_add)
};

/// What changes when a unit takes a form. No range, or a stat of 0, keeps what the unit has.
struct StateConfig {
    std::optional<std::vector<int>> AttackRange;
    int ATK = 0;
    int POW = 0;
    std::vector<std::string> Buffs2Remove;
    std::vector<std::string> Buffs2Add;
    QUORIN_FIELDS(AttackRange, ATK, POW, Buffs2Remove, Buffs2Add)
};

struct MapItemConfig {
    std::string Buff;
    int SetPos = 0; ///< 1: occupies its cell.
    int OnlyOnce = 0;
    std::optional<std::vector<int>> Env; ///< Numbers of the environments it may turn up in; required.
    int IsObstacle = 0;                  ///< 1: never turns up at random.
    QUORIN_FIELDS(Buff, SetPos, OnlyOnce, Env, IsObstacle)
};

struct BattlePVEConfig {
    std::string Type;
    std::optional<std::vector<std::string>> Maps; ///< None means the available maps of `Type`.
    int MonsterNum = 0;
    int MaxRound = 0;
    QUORIN_FIELDS(Type, Maps, MonsterNum, MaxRound)
};

/// An effect that the difficulty puts on a run's battles.
struct BattleEffectInfo {
    std::string id;
    int p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0;
    std::string name, desc, name_en, desc_en;
    QUORIN_FIELDS(id, p0, p1, p2, p3, p4, p5, p6, name, desc, name_en, desc_en)
    QUORIN_COMPUTED(puredesc, puredesc_en)

    /// The values of levels 1 to 7.
    std::array<int, 7> ps() const { return {p0, p1, p2, p3, p4, p5, p6}; }
    /// The descriptions without their glossary marks.
    std::string puredesc() const;
    std::string puredesc_en() const;
};

} // namespace Quorin

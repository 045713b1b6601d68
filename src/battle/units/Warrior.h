#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/Wraps.h"
#include "battle/map/BattleMap.h"
#include "framework/CachedCast.h"
#include "framework/collections/InlineVector.h"

namespace Quorin {

namespace Teams {
/// Has no units; its turn opens each round and ends at once.
inline constexpr int Bookkeeping = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
} // namespace Teams

/// What a unit without a player does. Either action may be empty.
struct WarriorAI {
    Warrior* const Owner;
    /// Runs when the owner's team starts its turn.
    std::function<void()> ActFirst;
    /// Runs when the owner's team ends its turn.
    std::function<void()> ActLast;
};

/// Any fighting unit. Rules change its health and shield through `Battle`, so that effects can take part.
class Warrior : public BattleMapObj {
public:
    static constexpr ObjKind Kind = WarriorKind;
    explicit Warrior(Quorin::Battle* battle) : BattleMapObj(battle, Kind, true) {}

    /// The order of entry into the battle, in which several targets take an effect.
    int AddIndex = 999;
    std::unique_ptr<WarriorAI> AI;
    int AvatarID = 0;
    int Team = 0;
    Warrior* Summoner = nullptr;
    /// The current form, from the state table; empty for none.
    std::string State;

    int MaxHP = 0;
    int HP = 0;
    int MaxES = 0;
    int ES = 0;
    /// Working copies while one attack is calculated.
    int simulateHP = 0;
    int simulateES = 0;
    int BossHpLength = 0;

    /// As the unit table spells it; see `AttackDamageType`.
    std::string AttackType;
    Distances AttackRange;
    /// Each `…Inc` is a percentage on top of its base value.
    int ATK = 0;
    int ATKInc = 0;
    int POW = 0;
    int POWInc = 0;
    int ChaosInc = 0;
    int ARM = 0;
    int ARMInc = 0;
    int RES = 0;
    int RESInc = 0;
    /// The bonus of a critical hit, in percent.
    int Crit = 50;

    TileType StandableTiles{};
    int MoveRange = 0;
    /// The walk about to be made, and afterwards the walk made, until the acted mark is next set.
    Path MovingPath;
    Cell LastPosBeforeMove;
    /// The player is planning a move.
    bool PreMove = false;
    bool ActionDone = false;

    // Derived values

    bool IsDead() const { return HP <= 0; }
    int HPPercent() const { return MaxHP == 0 ? 0 : HP * 100 / MaxHP; }
    /// Before effects have their say; rules ask `Battle::LowLife`.
    bool LowLifeInternal() const { return HP > 0 && HPPercent() <= 30; }
    int TotalATK() const { return ScaleByPercent(ATK, ATKInc); }
    int TotalPOW() const { return ScaleByPercent(POW, POWInc); }
    int TotalARM() const { return ScaleByPercent(ARM, ARMInc); }
    int TotalRES() const { return ScaleByPercent(RES, RESInc); }
    /// Both throw for an unknown `AttackType`.
    Damage AttackDamageType() const;
    int BasicAttackValue() const;
    int GetEstimatedDefence(std::string_view attackType) const;
    bool CanFly() const;
    void GetSimulateData();
    void Transform2State(std::string state);

    // Readiness

    bool IsControled() const { return controls > 0; }
    bool Controlled() const { return IsControled(); }
    bool IsChanneling() const { return channels > 0; }
    bool CanMove();
    bool CanAttack();
    bool CanFireSkill();
    bool CanBeControled(const Buff* buff);
    bool CanBeControled(std::string_view buffID);
    /// Resisting a buff is not immunity.
    bool ImmuneBuff(std::string_view buffID);

    // Skills and buffs

    /// Gives the unit a skill it is born with: an active skill and its companion buff, or a passive.
    void AddSkill(Skill* skill);
    void AddActiveSkill(ActiveSkill* skill, bool asDefault);
    /// The new skill becomes the default; it gets no companion, and the old one's stays.
    void ReplaceActiveSkill(std::string_view removeID, std::string_view addID);
    void RemoveActiveSkill(const ActiveSkill* skill);
    void RemoveActiveSkill(std::string_view id);
    ActiveSkill* GetActiveSkillByID(std::string_view id) const;
    ActiveSkill* GetDefaultActiveSkill() const { return GetActiveSkillByID(defaultSkillID); }
    Buff* GetBuffByID(std::string_view id) const;
    Quorin::PatternSkill* PatternSkill() const;

    /// The first of that class, a subclass or that capability; null when there is none.
    template <class T>
    T* GetActiveSkill() const {
        return FirstOf<T, ActiveSkill>(activeSkills);
    }
    template <class T>
    T* GetBuffSkill() const {
        return FirstOf<T, Buff>(buffs);
    }

    /// A copy, so buffs may be removed while walking it.
    std::vector<Buff*> Buffs() const { return {buffs.begin(), buffs.end()}; }
    /// The same copy into a list that the caller keeps.
    void CopyBuffs(std::vector<Buff*>& into) const { into.assign(buffs.begin(), buffs.end()); }
    const std::vector<ActiveSkill*>& ActiveSkills() const { return activeSkills; }
    /// The buffs, then the active skills.
    std::vector<Skill*> AllSkills() const;
    /// The same without a copy, for a visit that adds and removes none.
    template <class Visit>
    void ForEachSkill(Visit visit) const {
        for (auto* buff : buffs) visit(buff);
        for (auto* skill : activeSkills) visit(skill);
    }

    /// For `Battle::AddBuff` alone. A held buff of the same ID absorbs the new one and takes its place in `buff`.
    bool AddOrOverBuffInternal(Buff*& buff);
    void RemoveBuffInternal(Buff* buff);

    // Distance and range

    bool GetPosInMap(int& x, int& y) const override;
    /// The unit with its own cell.
    TargetInfo AsTarget();

    /// `nearest` receives this unit's own cell that is nearest to the goal. The first form supposes the unit at
    /// (fx, fy); the last throws for a target that is not on the map.
    virtual int MinDist(int fx, int fy, int tx, int ty, Cell* nearest = nullptr) const;
    int MinDist(int tx, int ty, Cell* nearest = nullptr) const;
    int MinDist(const Warrior* target, Cell* nearest = nullptr) const;

    /// `hit` receives the cell that is in range, or `NoCell`. `range` replaces the unit's own `AttackRange`. A boss
    /// strikes from every cell of its body. In line, the boss told apart by its class: searches ask it of many cells.
    bool InAttackRange(int fx, int fy, int tx, int ty, Cell* hit = nullptr, const Distances* range = nullptr) const {
        return IsKind(BossKind) ? BodyInAttackRange(fx, fy, tx, ty, hit, range)
                                : CellInAttackRange(fx, fy, tx, ty, hit, range);
    }
    bool InAttackRange(int tx, int ty, Cell* hit = nullptr, const Distances* range = nullptr) const;
    bool InAttackRange(const Warrior* target, Cell* hit = nullptr, const Distances* range = nullptr) const;

    // Surroundings. "Around" is the ring at exactly that Manhattan distance (for 1: left, right, y + 1, y - 1), or
    // for a boss everything within that distance of its body; "area" is the eight cells of the surrounding square.
    // A big neighbour is listed once per cell.

    /// Goes column by column, and measures from a boss's anchor. The enemy's searches go round this, so it is in line.
    template <class Visit>
    void ForAroundArea(int range, const Visit& action) const {
        const Cell pos = Pos();
        const BattleMap& map = Map();
        for (int x = std::max(0, pos.X - range); x <= std::min(map.Width - 1, pos.X + range); ++x) {
            // The ring meets each column in at most two cells, the lower first.
            const int dy = range - (x > pos.X ? x - pos.X : pos.X - x);
            if (pos.Y - dy >= 0 && pos.Y - dy < map.Height) action(x, pos.Y - dy);
            if (dy > 0 && pos.Y + dy >= 0 && pos.Y + dy < map.Height) action(x, pos.Y + dy);
        }
    }
    std::vector<Cell> GetAroundVacancy(int range, const CellFilter& filter = nullptr) const;
    Warriors GetAround(int range, const UnitFilter& filter = nullptr, bool includingSelf = false);
    /// The unit itself is reported at (sx, sy), where -1 stands for its own coordinate.
    virtual Targets GetAroundTarget(int range, const UnitFilter& filter = nullptr, bool includingSelf = false,
                                    int sx = -1, int sy = -1);
    Targets GetAreaTargets(const UnitFilter& filter = nullptr, bool includeSelf = false);
    template <class T>
    std::vector<T*> GetAreaObjs(const BattleMap::Filter<T>& filter = nullptr, bool includeSelf = false) {
        const Cell pos = Pos();
        auto found = Map().GetAreaObjs<T>(pos.X, pos.Y, filter);
        if (T* self = As<T>(this); includeSelf && self && (!filter || filter(self))) found.push_back(self);
        return found;
    }

    // Teams, in scan order, each unit once. A unit that is dying is still listed.

    Warriors GetTeamMembers(bool includingSelf) const;
    Warriors GetAllEnemies(const UnitFilter& filter = nullptr) const;
    Targets GetAllEnemyTargets(const UnitFilter& filter = nullptr) const;

    /// Ready-made filters: `Owner->GetAround(1, Owner->IsEnemy())`.
    UnitFilter IsEnemy() const;
    UnitFilter IsLivingEnemy() const;
    UnitFilter IsTeammate() const;

protected:
    /// The cells on the map that "around" means for this unit, without its own.
    virtual std::vector<Cell> AroundCells(int range) const;

private:
    bool CellInAttackRange(int fx, int fy, int tx, int ty, Cell* hit, const Distances* range) const {
        const Distances& distances = range ? *range : AttackRange;
        const bool inRange = std::ranges::find(distances, Distance({fx, fy}, {tx, ty})) != distances.end();
        if (hit) *hit = inRange ? Cell{tx, ty} : NoCell;
        return inRange;
    }
    bool BodyInAttackRange(int fx, int fy, int tx, int ty, Cell* hit, const Distances* range) const;

    template <class T, class Held>
    static T* FirstOf(std::span<Held* const> skills) {
        for (Held* skill : skills) {
            if (T* match = CachedCast<T>(skill)) return match;
        }
        return nullptr;
    }

    bool IsFreeToAct() const { return !ActionDone && !IsControled() && !IsChanneling(); }
    void CountBuff(const Buff* buff, int change);

    std::string defaultSkillID;
    std::vector<ActiveSkill*> activeSkills;
    /// One per ID, in the order they were attached. Most units hold fewer than eight all their battle, so that many
    /// are kept in place: each unit allocated its list, and freed it when the battle went.
    InlineVector<Buff*, 8> buffs;
    /// How many of the buffs are control statuses and channelled spells: the AI asks all the time.
    int controls = 0;
    int channels = 0;
    /// The first buff that is a pattern skill, found again only after the buffs have changed: the player's planning
    /// asks for it at every step.
    mutable std::optional<Quorin::PatternSkill*> patternSkill;
};

/// False for null. Serves as a filter too.
inline bool IsAlive(const Warrior* unit) {
    return unit && !unit->IsDead();
}

/// A monster, summon or bystander.
class Npc : public Warrior {
public:
    static constexpr ObjKind Kind = NpcKind;
    /// Without an AI type the unit never acts by itself.
    Npc(Quorin::Battle* battle, const std::optional<std::string>& aiType);
};

} // namespace Quorin

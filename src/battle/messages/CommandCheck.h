#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"

namespace Quorin {

struct ISkillWithRange;
class ISkillWithTargetFilter;
class ISkillWithTileFiter;

/// Yes, or the reason why not.
class CommandVerdict {
public:
    static CommandVerdict Yes() { return {}; }
    static CommandVerdict No(std::string reason) {
        CommandVerdict verdict;
        verdict.reason = std::move(reason);
        return verdict;
    }

    explicit operator bool() const { return !reason; }
    /// Empty for a yes.
    std::string Reason() const { return reason.value_or(""); }

private:
    std::optional<std::string> reason;
};

/// Whether a team may give each of the sixteen commands now. The screens ask before they offer or send one, and the
/// battle room asks again before it carries one out, so a command that no screen would send changes nothing.
///
/// It answers for who acts, when, where and at what. What a cast costs is left to the rules, which judge it after the
/// walk that comes first, and the screens, which foresee it.
class CommandCheck {
public:
    CommandCheck(BattlePVE& battle, int team) : battle(battle), team(team) {}

    /// The team that gives the commands.
    int Team() const { return team; }

    // Deployment

    CommandVerdict ExchangeWarroirsPosition(Cell from, Cell to) const;
    CommandVerdict PlayerPrepared() const;
    CommandVerdict PlayerCancel() const { return CommandVerdict::Yes(); }

    // The team's turn. A walk is a flat list of cells, the unit's own excluded; none means no walk.

    CommandVerdict ExchangeBattleCards(int g1, int n1, int g2, int n2) const;
    CommandVerdict SortingBattleCards(const Warrior* unit) const;
    CommandVerdict MoveOnPath(Warrior* unit, const Path& walk) const;
    CommandVerdict Attack(Warrior* attacker, Cell target, const std::optional<Path>& walk) const;
    CommandVerdict FireActiveSkill(Warrior* owner, ActiveSkill* skill, const std::optional<Path>& walk) const;
    CommandVerdict FireActiveSkillAt(Warrior* owner, ActiveSkill* skill, Cell target,
                                     const std::optional<Path>& walk) const;
    CommandVerdict Idle(const Warrior* unit) const;
    /// `target` is what the message names: null for none.
    CommandVerdict UseItem2(const ItemOnMap* item, const Warrior* target, Cell cell) const;
    CommandVerdict ActionDone() const { return OnTurn(); }

    // The battle as a whole: always allowed.

    CommandVerdict Surrender() const { return CommandVerdict::Yes(); }
    CommandVerdict PlayerWin() const { return CommandVerdict::Yes(); }
    CommandVerdict Restart() const { return CommandVerdict::Yes(); }
    CommandVerdict TimeBackEnd() const { return CommandVerdict::Yes(); }

    // The parts that the screens ask while a walk is planned, with the unit shown where the walk would end

    /// The unit may start a walk.
    CommandVerdict MayWalk(Warrior* unit) const;
    /// The unit may attack, or cast, at all.
    CommandVerdict MayAttack(Warrior* unit) const;
    CommandVerdict MayCast(Warrior* unit, const ActiveSkill* skill) const;
    /// From the cell where the attacker stands, or will.
    CommandVerdict AttackFrom(Warrior* attacker, Cell stand, Cell target) const;
    /// The skill may be aimed at the cell from where its owner stands, or will. The owner is put there meanwhile,
    /// since the skills judge their targets from where it is.
    CommandVerdict AimFrom(Warrior* owner, const ActiveSkill& skill, Cell stand, Cell target) const;

    // Many commands after one walk, as a player that weighs every one of them asks: the walk is checked, and the unit
    // planned where it ends, once for all of them.

    /// Those of `targets` that `Attack` allows after the walk, in their order.
    void AttacksAfter(Warrior* attacker, std::span<const Cell> targets, const std::optional<Path>& walk,
                      std::vector<Cell>& allowed) const;
    /// Whether `FireActiveSkillAt` after the walk is allowed at a cell of the map that `AimFrom` allows from where the
    /// walk ends: all but the target is judged, once for every such cell.
    CommandVerdict CastAtAfter(Warrior* owner, ActiveSkill* skill, const std::optional<Path>& walk) const;

private:
    /// What keeps a unit that may attack, or cast, from striking or aiming at a cell from where it stands or will.
    enum class Miss { None, NoEnemy, NotAimed, OffMap, OutOfReach, Refused };
    Miss AttackMiss(const Warrior* attacker, Cell stand, Cell target) const;
    /// What a skill is tested for where it is aimed, asked once.
    struct AimTests {
        explicit AimTests(const ActiveSkill& skill);
        bool Aimed;
        const ISkillWithRange* Ranged;
        const ISkillWithTargetFilter* ByTarget;
        const ISkillWithTileFiter* ByTile;
    };
    Miss AimMiss(Warrior* owner, const AimTests& tests, Cell stand, Cell target) const;

    /// The first round has started.
    bool Begun() const;
    CommandVerdict OnTurn() const;
    CommandVerdict Commands(const Warrior* unit) const;
    /// The cell where the walk, which must be one, ends.
    CommandVerdict Walk(Warrior* unit, const Path& walk, Cell& end) const;
    /// Where the unit stands once the walk, if there is one, is done.
    CommandVerdict StandAfter(Warrior* unit, const std::optional<Path>& walk, Cell& stand) const;
    /// Judges with the unit where the walk ends and the walk as its path, as the screens plan it; a command without a
    /// walk is judged with none, whatever path the unit was left with.
    CommandVerdict Planned(Warrior* unit, const std::optional<Path>& walk, Cell stand,
                           const std::function<CommandVerdict()>& judge) const;

    BattlePVE& battle;
    const int team;
};

} // namespace Quorin

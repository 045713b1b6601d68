#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorin {

class ActiveSkill;
class Battle;
class BattleCard;
class BattleCardFactory;
class BattleMap;
class BattleMapObj;
class BattlePVE;
class BossNpc;
class BossPart;
class Buff;
class BuffWithOwner;
class Channeling;
class CountDownBuff;
class CounterAttack;
class DotDamageDebuff;
class Equip;
class Hero;
class HeroInfo;
class ItemOnMap;
class PatternSkill;
class Rune;
class Skill;
class WalkGauges;
class Warrior;
struct AttackerWrap;
struct TargetInfo;
struct TargetWrap;
struct WarriorAI;

using Warriors = std::vector<Warrior*>;
/// An empty filter accepts everything.
using UnitFilter = std::function<bool(Warrior*)>;
using CellFilter = std::function<bool(int x, int y)>;

/// The Manhattan distances at which something can be hit: {1} is melee, {2, 3} cannot hit its neighbours.
using Distances = std::vector<int>;
/// The cells of a walk without its start, flattened as x0, y0, x1, y1...
using Path = std::vector<int>;
/// Work that a handler queues for the operation to run when its own steps are done. A preview drops it; work that
/// changes nothing but what the gauges of a walk hold also says how (`Foreseen`, see `ThroughGauges`), and the
/// forecast of a walk runs that into its tally.
struct DelayedAction {
    template <class Work>
    requires(std::is_invocable_v<Work&> && !std::is_same_v<std::remove_cvref_t<Work>, DelayedAction>)
        DelayedAction(Work work)
        : Act(std::move(work)) {} // NOLINT(google-explicit-constructor): queued as a plain callable
    DelayedAction(std::function<void()> act, std::function<void(WalkGauges&)> foreseen)
        : Act(std::move(act)), Foreseen(std::move(foreseen)) {}

    void operator()() const { Act(); }

    std::function<void()> Act;
    std::function<void(WalkGauges&)> Foreseen;
};
using Actions = std::vector<DelayedAction>;

using EquipPtr = std::shared_ptr<Equip>;
/// Empty slots are null.
using EquipSlots = std::vector<EquipPtr>;

} // namespace Quorin

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Effect.h"
#include "data/Table.h"
#include "support/battle/Actor.h"

namespace Quorin {

class BattlePVERoomClient;
class GameData;

/// What is left out comes from the unit's row or, for a made-up unit, from the comments below.
struct UnitSetup {
    /// A row of the game's tables.
    std::string ID;
    /// Instead: the ID of a made-up unit, for rules that look for one.
    std::string Named;
    /// The first free cell from y = 1 on: in column 2 for the player's side, in column 3 for the enemy's.
    std::optional<Cell> At;
    /// Full, of 1000.
    std::optional<int> HP, MaxHP;
    /// None; giving `ES` raises the maximum to it.
    std::optional<int> ES, MaxES;
    /// 100, and the rest 0: a blow takes 100.
    std::optional<int> ATK, POW, ARM, RES;
    /// "physic", {1} and 3.
    std::optional<std::string> AttackType;
    std::optional<Distances> Range;
    std::optional<int> MoveRange;
    /// After the row's own.
    std::vector<std::string> Skills;
    /// The IDs of the runes that are worn.
    std::vector<std::string> Runes;
    /// The card that a hero brings each turn: "PT".
    std::optional<std::string> Card;
    /// None, so the unit stands still; "" takes a row's AI away.
    std::optional<std::string> AI;
    /// Neither flies nor strikes back.
    std::optional<bool> Flies, Counters;
};

struct SkirmishSetup {
    /// "Normal", "Elite", "Boss", "Escape" or "Protect". The first boss is the one to kill, the first ally the one to
    /// protect.
    std::string Type = "Normal";
    int Seed = 1;
    Table<int> Idols{{"ATK", 10}, {"ES", 20}, {"PT", 0}, {"EN", 10}, {"Win", 0}, {"Coin", 0}};
    /// The default difficulty scales nothing.
    RunTerms Run;
    /// Hears the battle, and not its replay.
    BattleObserver* Observer = &BattleObserver::None();
};

/// The cells of a walk, without its start.
using Route = std::vector<Cell>;

/// A battle for a test, on open ground, with its own copy of the game's tables and classes. A second battle replays
/// each step from the recorded messages, and the test fails if the two ever differ. See docs/effects.md.
class Skirmish {
public:
    explicit Skirmish(SkirmishSetup setup = {});
    ~Skirmish();

    /// Starts afresh on an empty field; changes to the tables and classes stay.
    void Reset(SkirmishSetup setup = {});

    // Tables and classes: change them before the units that use them are added.

    GameData& Data();
    EffectRegistry& Classes();
    /// Sets numbers of a skill's row, so that a test's figures outlive the next balancing.
    void Tune(const std::string& skill, const Table<int>& parameters);

    // The scene. Units can be added at any time.

    Actor<Hero> AddHero(const UnitSetup& unit = {});
    Unit AddEnemy(const UnitSetup& unit = {});
    /// A unit of the player's side that is no hero.
    Unit AddAlly(const UnitSetup& unit = {});
    /// With its parts; `At` is the anchor, by default (3, 2). A made-up boss covers two cells by two.
    Actor<BossNpc> AddBoss(const UnitSetup& unit = {});
    Actor<ItemOnMap> AddItem(std::string_view id, Cell at);
    void AddExit(Cell at);
    void SetTile(Cell at, TileType tile);

    // What the run brings: applied in the run's order when the battle starts, so call these before it does.

    EquipPtr Wear(const std::string& equipID);
    /// A piece without stats that has just this attribute or enchantment, of that value.
    EquipPtr WearAttr(const std::string& attrID, int p0 = 0);
    EquipPtr WearEnchant(const std::string& enchantID, int p0 = 0);
    void AddRunEffect(const std::string& effectID, int level = 1);
    void AddRunBuff(const std::string& battleBuffID);

    /// Applies what the run brings and stops in the deployment.
    void Deploy();
    /// Starts the player's first turn. Everything from here to `EndTurn` does so by itself.
    void Begin();

    /// Card types with blanks between them: "ATK ATK EN". Raises no hooks.
    void SetHand(std::string_view cards);
    void SetEnergy(int energy);
    /// Adds a buff by ID, and gives the one that the unit then holds.
    Buff* Give(Unit unit, std::string_view buffID, Unit by = {});
    /// Lets a unit that has acted act again.
    void Ready(Unit unit);
    /// Sets the hand and gives a route that spends it all. Unless that is one card, the unit ends where it stands.
    Route Spending(Unit unit, std::string_view cards);
    /// What the screens show for the walk before it is made: the energy and the walker's shield after it.
    WalkEstimate Forecast(Unit unit, const Route& route);

    // Operations. The player's go through the messages; for other units the rules are called as an AI would.

    /// Walks, which ends a hero's action. To walk and act, give the route to the action.
    void Move(Unit unit, const Route& route);
    void Attack(Unit attacker, Unit target, const Route& route = {});
    /// Without an ID, the unit's default skill.
    void Cast(Unit caster, const Route& route = {}, std::string_view skillID = {});
    void CastAt(Unit caster, Cell cell, const Route& route = {}, std::string_view skillID = {});
    void CastAt(Unit caster, Unit target, const Route& route = {}, std::string_view skillID = {});
    void Idle(Unit unit);
    void Exchange(int g1, int n1, int g2, int n2);
    void UseItem(Actor<ItemOnMap> item, Unit target);
    /// Plays on to the start of the player's next turn.
    void EndTurn(int times = 1);
    /// Any other command, also during the deployment.
    void Send(const std::function<void(BattlePVERoomClient&)>& command);

    /// Changes the battle in any other way. `change` runs twice: for the battle and for its replay.
    void Arrange(const std::function<void()>& change);
    /// Subscribes a handler that takes part in the battle, and therefore in the replay too.
    template <class Hook, class Class, class Handler>
    void Rig(Hook Class::*hook, Handler handler) {
        Arrange([&] { (Battle().*hook).Add(this, handler); });
    }
    /// Subscribes a handler that only looks on: `Watch(&BattlePVE::OnAddEN, [&](int den) { ... })`.
    template <class Hook, class Class, class Handler>
    void Watch(Hook Class::*hook, Handler handler) {
        (Battle().*hook).Add(this, handler);
    }

    // Looking

    BattlePVE& Battle();
    PlainRun& TheRun();
    /// Both are null when there is none.
    Unit UnitAt(Cell cell);
    Unit Find(std::string_view id);
    /// In the form of `SetHand`; an empty stash slot is "-".
    std::string Hand();
    std::string Stash();
    WinInfo Result();
    /// False once the test has changed the battle behind the replay's back.
    bool IsReplayed() const;

    static bool Has(const Warrior* unit, std::string_view buffID) { return unit->GetBuffByID(buffID); }
    /// Both are 0 for a buff that the unit does not hold.
    static int Layers(const Warrior* unit, std::string_view buffID);
    static int Rounds(const Warrior* unit, std::string_view buffID);
    static int Lost(const Warrior* unit) { return unit->MaxHP - unit->HP; }

private:
    struct Side;
    struct State;

    Side& Current();
    template <class T, class Make>
    Actor<T> OnBothSides(const Make& make);
    Unit AddNpc(const UnitSetup& unit, int team);
    Cell CellFor(const UnitSetup& unit, int team);
    EquipPtr Wear(EquipPtr piece);
    void Act(Unit unit, const Route& route, const std::function<void(BattlePVERoomClient&)>& command,
             const std::function<void()>& byRules);
    void Step(const std::function<void()>& play, const std::function<void()>& replay);

    std::unique_ptr<State> state;
};

class BattleTest : public testing::Test, public Skirmish {};

} // namespace Quorin

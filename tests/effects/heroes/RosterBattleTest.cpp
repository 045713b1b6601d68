/*
 * Plays every hero of the factory through short battles, to show that its skill gets used and that
 * the battle replays. SetScene builds the battle and hooks a counter to the skill events, and
 * PlayTurn then acts for the hero: it casts if it can, otherwise attacks, otherwise just walks.
 * The test runs up to five turns in each scene and adds up the uses.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/messages/CommandCheck.h"
#include "data/GameData.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

/// Every hero as the tables have it, among monsters who fight back. The fixture replays each step.
class RosterBattle : public BattleTest {
protected:
    void SetScene(const std::string& id, bool runes, bool boss) {
        Reset({.Type = boss ? "Boss" : "Normal"});
        hero = AddHero({.ID = id, .Runes = runes ? Data().Heros.At(id).Runes : std::vector<std::string>()});
        mate = AddHero();
        if (boss) AddBoss({.ID = "Tylan", .At = Cell{3, 2}});
        for (const char* monster : {"RockGolem", "GreyWolf", "Scarecrow"}) {
            // The count runs on from scene to scene, but three monsters join each time, so the
            // rows are again 1, 2 and 3. Against a boss they stand further back, at column 6.
            AddEnemy({.ID = monster, .At = Cell{boss ? 6 : 3, enemies++ % 3 + 1}});
        }

        used = 0;
        // Uses are matched by hero ID. Three hooks feed the count: skills fired without a target,
        // skills fired at a cell, and pattern skills, which pass the skill and not its user.
        const auto count = [this](Warrior* user) { used += user->ID == hero->ID; };
        Watch(&BattlePVE::AfterFireSkill, count);
        Watch(&BattlePVE::AfterFireSkillAt, count);
        Watch(&BattlePVE::OnPatternSkillFired, [count](PatternSkill* skill) { count(skill->Owner); });
    }

    void PlayTurn() {
        SetEnergy(100);
        if (IsAlive(mate) && mate->CanMove()) Idle(mate);
        if (!IsAlive(hero) || !hero->CanAttack()) return;

        const PatternSkill* pattern = hero->PatternSkill();
        const bool walks = pattern && hero->CanMove() && !hero->GetAroundVacancy(1).empty();
        // The walk spends the very cards of the hero's pattern, so that an attack at its end can
        // set off the pattern skill. Without a pattern, or room to move, the route stays empty.
        const Route route =
            walks ? Spending(hero, fmt::format("{}", fmt::join(pattern->CardsPattern(), " "))) : Route();
        if (TryCasting()) return;

        // Some heroes cannot strike after a walk, and then only walk.
        std::optional<Path> walk;
        // No walk at all differs from an empty one, so the path is made only for a real route. It
        // lists the cells flat, as X, Y, X, Y.
        if (!route.empty()) walk = Path();
        for (const Cell cell : route) walk->insert(walk->end(), {cell.X, cell.Y});
        for (const auto [enemy, x, y] : hero->GetAllEnemyTargets()) {
            if (hero->InAttackRange(x, y) && CommandCheck(Battle(), Teams::Player).Attack(hero, {x, y}, walk))
                return Attack(hero, UnitAt({x, y}), route);
        }
        if (walks) Move(hero, route);
    }

    bool TryCasting() {
        ActiveSkill* skill = hero->GetDefaultActiveSkill();
        if (!skill || !Battle().IfSkillCanFire(hero, skill)) return false;
        if (!Is<ISkillWithPosSel>(skill)) {
            Cast(hero);
            return true;
        }
        for (int x = 0; x < Battle().Map().Width; ++x) {
            for (int y = 0; y < Battle().Map().Height; ++y) {
                if (!MayAimAt(skill, x, y)) continue;
                CastAt(hero, Cell{x, y});
                return true;
            }
        }
        // No cell suits the skill, so the turn goes on to an attack or a walk.
        return false;
    }

    bool MayAimAt(const ActiveSkill* skill, int x, int y) {
        const auto* ranged = As<ISkillWithRange>(skill);
        const auto* targets = As<ISkillWithTargetFilter>(skill);
        const auto* tiles = As<ISkillWithTileFiter>(skill);
        const BattleMap& map = Battle().Map();
        // A skill that lacks one of these interfaces puts no such limit on the cell.
        return (!ranged || hero->InAttackRange(x, y, nullptr, &ranged->Range)) &&
               (!targets || targets->TargetFilter(map.GetAt<BattleMapObj>(x, y))) &&
               (!tiles || tiles->TileFilter(x, y, map.Tiles(x, y)));
    }

    Actor<Hero> hero;
    Actor<Hero> mate;
    int enemies = 0;
    int used = 0;
};

TEST_F(RosterBattle, EveryHeroUsesItsSkillWithAndWithoutRunesAndTheBattleReplays) {
    for (const std::string& id : QuorinFactory::WarriorFactory().GetHeroIDs()) {
        for (const bool runes : {false, true}) {
            int usedInAll = 0;
            for (const bool boss : {false, true}) {
                SCOPED_TRACE(id + (runes ? " with runes" : "") + (boss ? " against a boss" : ""));
                SetScene(id, runes, boss);
                for (int turn = 0; turn < 5 && !Battle().Finished; ++turn) {
                    PlayTurn();
                    if (!Battle().Finished) EndTurn();
                }
                EXPECT_TRUE(IsReplayed());
                usedInAll += used;
            }
            // Summed over both scenes, because a hero may find no use for its skill in one of
            // them.
            EXPECT_GT(usedInAll, 0) << id;
        }
    }
}

} // namespace
} // namespace Quorin

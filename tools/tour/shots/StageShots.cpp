/*
 * Stages battles and registers shots of the map, the close-up, attacks, spells, statuses and tile
 * marks. Each shot creates a StagedBattle, begins it with a condition or a boss, and calls Fight
 * before anything else happens. The helpers then reach that battle through the static accessors of
 * StagedBattle, so they work only once it is running. Those that play animations wait for a
 * visible sign, such as a TextMeshUpAni, and assert if it does not come.
 */
#include "battle/factories/SkillFactory.h"
#include "battle/units/Hero.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/StageEffects.h"
#include "client/battle/stage/TextMeshUpAni.h"
#include "support/client/StagedBattle.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

// Returns a test for Suits that accepts a battle whose map has this environment. It keeps its own
// copy of the name, so it may outlive the argument.
std::function<bool(BattlePVE&)> In(const std::string& env) {
    return [env](BattlePVE& battle) { return battle.Map().Env() == env; };
}

void PlayUntilHitInCloseUp(StagedBattle& staged) {
    const Node& closeUp = StagedBattle::Stage().BattleScene->GetNode();
    // The text alone is not enough: the close-up must also be active, or the picture would not
    // show the hit.
    const auto isHit = [&] { return closeUp.IsActive() && closeUp.GetInChildren<TextMeshUpAni>(); };
    for (int commands = 0; commands < 60 && !isHit(); ++commands) {
        // If no hero takes a command, ActionDone moves the battle on. The wait ends at a hit or
        // when all animations are over, and in the second case the loop gives the next command, up
        // to 60 in all.
        if (!staged.CommandNextHero()) StagedBattle::Room().ActionDone();
        Driver::Step();
        FC::Assert(Driver::WaitUntil([&] { return isHit() || StagedBattle::Queue().AllAniEnd(); }, 60), "stalled");
    }
    UIExt::ClearGameTip();
}

/// A critical blow at every enemy: on the map, or with a main target in the close-up.
void StrikeAll(bool withMainTarget) {
    Hero* hero = StagedBattle::Battle().Heros[0];
    Targets foes = hero->GetAllEnemyTargets();
    // The main target is taken from the end of the list and then removed, so that it is not listed
    // twice. With three enemies the third becomes the main target and two stay in the list.
    // Without one, an empty TargetInfo is passed and all three stay.
    const TargetInfo main = withMainTarget ? foes.back() : TargetInfo();
    if (withMainTarget) foes.pop_back();
    StagedBattle::Battle().Attack(hero, main.Target, main.TarX, main.TarY, nullptr, foes,
                                  {Flag::CriticalAttack, Flag::IgnoreAttackRange});
    FC::Assert(Driver::WaitUntil([] { return StagedBattle::Stage().GetNode().GetInChildren<TextMeshUpAni>(); }),
               "no hit");
}

/// One lasting status on each unit, and then a spell that has both a grid effect and a full-screen one.
void ShowEffects(bool withSpell) {
    constexpr std::array statuses{"Precaution", "Burning", "Root", "Stun", "Freeze", "Sleep", "Poisoning", "Blind"};
    BattlePVE& battle = StagedBattle::Battle();
    Hero* caster = battle.Heros[0];
    const Targets foes = caster->GetAllEnemyTargets();
    Warriors units(battle.Heros.begin(), battle.Heros.end());
    for (const TargetInfo& foe : foes) units.push_back(foe.Target);
    // Heroes come first in the list, then enemies. The statuses repeat after eight units: the
    // ninth has index 8, and 8 % 8 is 0, so it gets Precaution again.
    for (std::size_t i = 0; i < units.size(); ++i) battle.GiveBuff(statuses[i % statuses.size()], units[i]);
    // The animations of the statuses have to end before the spell is cast, or they would mix with
    // it.
    FC::Assert(Driver::WaitUntil([] { return StagedBattle::Queue().AllAniEnd(); }), "stalled");
    if (!withSpell) return;

    battle.AttackAll(caster, foes, SkillFactory::Instance().Create("Eclipse", caster), {Flag::IgnoreAttackRange});
    FC::Assert(Driver::WaitUntil([] { return StagedBattle::Stage().GetNode().GetInChildren<FullScreenEffect>(); }),
               "no spell");
}

void ShowEveryMark() {
    BattleStage& stage = StagedBattle::Stage();
    const auto tile = [&](int x, int y) -> MapTile& { return *stage.GetMapTileAt(x, y); };

    // NoCell at both ends gives the first and last real cells a neighbour to read. The loop runs
    // from 1 to 9, so cell 1 gets NoCell as its predecessor and {3, 2} as its successor. The path
    // has straight parts and turns.
    const std::vector<Cell> path{NoCell, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {3, 3},
                                 {3, 4}, {4, 4}, {5, 4}, {5, 3}, NoCell};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        MapTile& step = tile(path[i].X, path[i].Y);
        // The first three cells also carry cards, at indexes 1 to 3, so at least four cards must
        // be available.
        if (i < 4) step.SetCard(stage.Battle()->AvailableCards.at(i));
        step.SetPathArrow(path[i - 1].X, path[i - 1].Y, 0, 0, path[i + 1].X, path[i + 1].Y);
    }
    tile(5, 3).SetSelected(true);

    // The four offsets surround two centres, {8, 4} and {8, 1}. Their crosses cover rows 3 to 5
    // and 0 to 2, so the marks of one do not touch the other.
    for (const auto [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        tile(8 + dx, 4 + dy).SetSkillOnTeammate(true);
        tile(8 + dx, 4 + dy).SetShowSkillDirect(true);
        tile(8 + dx, 4 + dy).SetSkillDirect(dx, dy);
        tile(8 + dx, 1 + dy).SetSelRange(true);
    }
    tile(8, 4).SetSkillOnEnemy(true);
    // This cell is the left arm of the second cross, so it carries the range mark and the
    // attackable mark together.
    tile(7, 1).SetAttackable(true);

    // Three adjoining cells get different shapes, so that several forms of the range border can be
    // compared.
    tile(4, 0).SetNpcMoveRangeType(MoveRangeShape{{false, true, true, false}, {false, true, false, false}});
    tile(5, 0).SetNpcMoveRangeType(MoveRangeShape{{false, false, false, true}, {}});
    tile(4, 1).SetNpcMoveRangeType(MoveRangeShape{{true, false, false, false}, {}});
}

} // namespace

void AddStageShots(Shots& shots) {
    // Each environment gives two shots from the same start: the map right after Fight, and the
    // close-up at the moment of a hit.
    for (const std::string env :
         {"Arena", "Cave", "City", "Desert", "Forest", "Grass", "Palace", "Sea", "Snow", "Volcano", "Warehouse"}) {
        shots.Add("BattleStage-" + env, [env](HeadlessGame& game) {
            StagedBattle staged(game);
            staged.Begin({.Suits = In(env)});
            staged.Fight();
        });
        shots.Add(
            "BattleScene-" + env,
            [env](HeadlessGame& game) {
                StagedBattle staged(game);
                staged.Begin({.Suits = In(env)});
                staged.Fight();
                PlayUntilHitInCloseUp(staged);
            },
            0.16f);
    }
    for (const std::string boss :
         {"Arktos", "Elisa", "Tylan", "Cthul", "AmirSaud", "Reagar", "Hakyo", "Yan", "Sakia"}) {
        shots.Add("BattleStage-" + boss, [boss](HeadlessGame& game) {
            StagedBattle staged(game);
            staged.Begin({.Type = "Boss", .Boss = boss});
            staged.Fight();
            // A turn is played before the picture, and the tips it may leave behind are cleared.
            staged.PlayTurn();
            UIExt::ClearGameTip();
        });
    }
    shots.Add(
        "BattleScene-boss",
        [](HeadlessGame& game) {
            StagedBattle staged(game);
            staged.Begin({.Type = "Boss", .Boss = "Cthul"});
            staged.Fight();
            PlayUntilHitInCloseUp(staged);
        },
        0.16f);
    // The flag chooses the name and the attack together: true strikes with a main target for the
    // close-up, false strikes on the map.
    for (const bool inCloseUp : {false, true}) {
        shots.Add(
            inCloseUp ? "BattleScene-crowd" : "BattleStage-areaAttack",
            [inCloseUp](HeadlessGame& game) {
                StagedBattle staged(game);
                staged.Begin({.Suits = In("Forest")});
                staged.Fight();
                StrikeAll(inCloseUp);
            },
            0.2f);
    }
    for (const bool withSpell : {false, true}) {
        shots.Add(
            withSpell ? "BattleStage-spell" : "BattleStage-statuses",
            [withSpell](HeadlessGame& game) {
                StagedBattle staged(game);
                staged.Begin({.Suits = In("Sea")});
                staged.Fight();
                ShowEffects(withSpell);
            },
            0.35f);
    }
    shots.Add("BattleStage-marks", [](HeadlessGame& game) {
        StagedBattle staged(game);
        staged.Begin({.Suits = In("Grass")});
        staged.Fight();
        ShowEveryMark();
    });
}

} // namespace Quorin

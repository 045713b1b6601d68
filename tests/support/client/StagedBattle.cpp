/*
 * Builds a battle from a `Setup`, plays it by sending commands to the room, and compares what the
 * stage shows with the battle's own state. `Begin` looks for a seed and starts the battle, `Fight`
 * ends the deployment, and `PlayTurn` then commands one hero after another. A hero casts if it
 * can, and otherwise follows the plan of most worth that `PlanAlong` finds among the cells it can
 * walk to. `Settle` comes after each command, because the stage lags behind the battle until the
 * animation queue is empty, and `Mismatches` would report that lag.
 */
#include "support/client/StagedBattle.h"

#include "battle/factories/PlainRun.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/CommandCheck.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapObj.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/views/UIExt.h"
#include "client/shell/views/UIViewName.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scene.h"
#include "framework/Assert.h"
#include "progression/profile/PlayerManager.h"
#include "support/client/HeadlessGame.h"

namespace Quorin {
namespace {

class RiggedRun final : public PlainRun {
public:
    std::function<void(BattlePVE&)> Rig;

    void OnPreparingBattle(BattlePVE& battle) override {
        // A `Setup` need not bring a `Rig`, and calling an empty `std::function` throws.
        if (Rig) Rig(battle);
    }
};

// Each call makes a new run with new heroes, so the battles that `FindSeed` tries share no hero
// with the one that `Begin` starts.
std::shared_ptr<RiggedRun> MakeRun(const StagedBattle::Setup& setup) {
    auto run = std::make_shared<RiggedRun>();
    run->Rig = setup.Rig;
    run->Standing.Difficulty = Difficulty::Mini;
    run->Standing.BossID = setup.Boss;
    for (const std::string& id : setup.Heroes) {
        run->Party.push_back(std::make_shared<HeroInfo>(id, HeroInfo::MaxLv));
        run->Party.back()->Runes.fill(setup.Runes);
    }
    return run;
}

StatueLevels Statues() {
    const GameCore& core = GameCore::Instance();
    return core.PlayerManager().GetStatues(*core.Me, false);
}

// Tries seeds 1 to 1999 in order and takes the lowest that suits; without `Suits` that is 1, and
// no battle is built. The trial battle gets the same type, party and statues as the one in
// `Begin`, as a seed tested with others would say nothing about it.
int FindSeed(const StagedBattle::Setup& setup) {
    for (int seed = 1; seed < 2000; ++seed) {
        if (!setup.Suits) return seed;
        if (setup.Suits(*QuorinFactory::BattleFactory().CreatePVE(setup.Type, seed, MakeRun(setup), Statues())))
            return seed;
    }
    throw std::runtime_error("no seed gives such a battle");
}

// The player

bool TryCasting(Hero& hero) {
    BattlePVE& battle = StagedBattle::Battle();
    ActiveSkill* skill = hero.GetDefaultActiveSkill();
    if (!skill || !hero.CanFireSkill() || !battle.IfSkillCanFire(&hero, skill)) return false;
    // A skill that needs no position is fired at once. For the others, the loop below looks for a
    // cell.
    if (!Is<ISkillWithPosSel>(skill)) {
        StagedBattle::Room().FireActiveSkill(skill, false);
        return true;
    }

    // Each is null when the skill lacks that interface, and its filter is then skipped.
    const auto* ranged = As<ISkillWithRange>(skill);
    const auto* targets = As<ISkillWithTargetFilter>(skill);
    const auto* tiles = As<ISkillWithTileFiter>(skill);
    const BattleMap& map = battle.Map();
    // Cells are numbered column by column: with a height of 5, cell 13 is x 2, y 3. The first cell
    // that passes is taken, so a low x goes before a low y.
    for (int cell = 0; cell < map.Width * map.Height; ++cell) {
        const int x = cell / map.Height;
        const int y = cell % map.Height;
        if (ranged && !hero.InAttackRange(x, y, nullptr, &ranged->Range)) continue;
        if (targets && !targets->TargetFilter(map.GetAt<BattleMapObj>(x, y))) continue;
        if (tiles && !tiles->TileFilter(x, y, map.Tiles(x, y))) continue;
        // True means only that the command was sent, not that the room accepted it.
        StagedBattle::Room().FireActiveSkillAt(skill, x, y, false);
        return true;
    }
    // Nothing has been sent, so the caller can still give this hero a plan.
    return false;
}

using Plan = StagedBattle::Plan;

/// Striking is worth most, then a walk that is long enough for the hero's pattern, then coming close.
Plan PlanAlong(Hero& hero, Path walk) {
    // A path is a flat list of x and y in turn, so its last two numbers are the cell where it ends
    // and half its size is the number of steps: {2, 1, 3, 1} ends at (3,1) and counts as two.
    const Cell end = walk.empty() ? hero.Pos() : Cell{walk[walk.size() - 2], walk.back()};
    const int steps = static_cast<int>(walk.size() / 2);
    Plan plan{std::move(walk), std::nullopt, 0};

    // Stays at 99 when the map holds no enemy, which puts the worth at -990 before the other
    // terms.
    int nearest = 99;
    const BattleMap& map = hero.Map();
    // Only a strike that the room will carry out: some heroes cannot strike after a walk.
    const CommandCheck check(hero.Battle().PVE(), hero.Team);
    // A strike from the hero's own cell is checked with no path at all rather than with an empty
    // one.
    const std::optional<Path> planned = plan.Walk.empty() ? std::nullopt : std::optional(plan.Walk);
    map.ForeachObjs<Warrior>([&](int x, int y, Warrior*) {
        if (map.GetAt(x, y)->Team == hero.Team) return;
        nearest = std::min(nearest, Distance(end, {x, y}));
        // When several enemies can be struck, the last one visited is kept.
        if (hero.InAttackRange(end.X, end.Y, x, y) && check.Attack(&hero, {x, y}, planned)) plan.Target = Cell{x, y};
    });
    const PatternSkill* pattern = hero.PatternSkill();
    // Only the length counts here, not which cards the pattern asks for: three cards need a walk
    // of at least three steps.
    const bool spendsPattern = pattern && steps >= std::ssize(pattern->CardsPattern());
    // Distance matters only without a target, and between equal plans the shorter walk wins. A
    // strike after 2 steps that do not fill the pattern is worth 998. A walk of 3 steps that fills
    // it and ends 4 away from the nearest enemy is worth -40 + 100 - 3 = 57.
    plan.Worth = (plan.Target ? 1000 : -10 * nearest) + (spendsPattern ? 100 : 0) - steps;
    return plan;
}

// The comparison

bool ShowsShare(const Image& bar, int value, int max) {
    // A bar is scaled along x, so 30 of 120 must be drawn at 0.25, give or take rounding. A `max`
    // of zero can never pass, so the shield is compared only when `MaxES` is above zero.
    return std::abs(bar.GetNode().Scale().x - static_cast<float>(value) / static_cast<float>(max)) < 0.001f;
}

// The sign is told by its texture: an active one that does not bear the buff icon counts as a
// debuff.
std::string SignOf(const Image& sign) {
    if (!sign.GetNode().IsActive()) return "";
    const bool isBuff = sign.GetSprite()->Texture == Scene::Instance().FindSprite("UI/BattleField/BuffIcon")->Texture;
    return isBuff ? "+" : "-";
}

// Gives at most one plus and one minus, however many buffs there are: three good ones and a bad
// one make "+-". The plus comes first, so the avatar's first sign must be the buff when it shows
// both.
std::string SignsOf(const Warrior& unit) {
    const auto has = [&](bool debuff) {
        return std::ranges::any_of(unit.Buffs(), [&](const Buff* buff) {
            const auto* status = As<ISkillBuffOrDebuff>(buff);
            return status && status->Debuff == debuff;
        });
    };
    return std::string(has(false) ? "+" : "") + (has(true) ? "-" : "");
}

void CompareAvatar(const MapAvatar& avatar, std::vector<std::string>& found) {
    const Warrior& unit = *avatar.Warrior;
    const auto expect = [&](bool holds, std::string_view what) {
        if (!holds) found.push_back(fmt::format("{} at ({},{}): {}", unit.ID, avatar.X(), avatar.Y(), what));
    };
    const Cell cell{avatar.X(), avatar.Y()};
    const Vector2 center = MapAvatar::CenterOffset + Vector2{static_cast<float>(cell.X), static_cast<float>(cell.Y)};
    // An avatar of a boss part, or one on a cell other than its unit's own position, must be
    // hidden, and its looks are not checked.
    const bool isFigure = !Is<BossPart>(&unit) && cell == unit.Pos();

    expect(unit.IsOnMap(), "has left the map");
    // A `BossNpc` may have avatars away from its position, as long as the map names it as the
    // occupant there.
    expect(cell == unit.Pos() || (Is<BossNpc>(&unit) && unit.Map().OccupantAt(cell.X, cell.Y) == &unit), "wrong cell");
    expect(avatar.GetNode().Position() == center, "stands beside its cell");
    expect(avatar.HiddenAvatar() != isFigure, "wrongly hidden or shown");
    if (!isFigure) return;

    expect(avatar.SkAni->Data()->Key == ClientRes::ModelRes(unit), "wrong figure");
    if (Is<BossNpc>(&unit)) return;
    expect(ShowsShare(*avatar.Life, unit.HP, unit.MaxHP), "wrong life bar");
    expect(unit.MaxES > 0 ? ShowsShare(*avatar.Shield, unit.ES, unit.MaxES) : !avatar.Shield->GetNode().IsActive(),
           "wrong shield bar");
    expect(SignOf(*avatar.BuffSign1) + SignOf(*avatar.BuffSign2) == SignsOf(unit), "wrong signs");
    if (unit.Team == Teams::Player) expect((avatar.SkAni->Color != Color::White) == unit.ActionDone, "wrong tint");
}

void CompareHud(const UIBattleStage& hud, std::vector<std::string>& found) {
    const BattlePVE& battle = *hud.BT();
    const BattleStageCardArea& area = *hud.CardAreaInBattleUse;
    const auto shows = [](const std::vector<BattleStageCard*>& slots, BattleCards cards) {
        // `cards` is a copy, filled up with null to the number of slots: with 5 slots and 3 cards,
        // the last two slots must show nothing. Cards beyond the slots are cut off and not
        // compared.
        cards.resize(slots.size());
        return std::ranges::equal(slots, cards, {}, [](const BattleStageCard* slot) {
            return slot->CardType->GetNode().IsActive() ? slot->Card() : nullptr;
        });
    };
    if (!shows(area.CardsAvailable, battle.AvailableCards)) found.emplace_back("the hand");
    if (!shows(area.CardsStash, battle.StashedCards)) found.emplace_back("the stash");
    if (area.Energy != battle.Energy) found.emplace_back("the energy");
    if (hud.ItemOp->Points() != battle.CardUsage) found.emplace_back("the item points");
}

} // namespace

StagedBattle::StagedBattle(HeadlessGame& game) {
    game.StartRoute();
}

void StagedBattle::Begin(const Setup& setup) {
    UIViewManager::Ins().CloseAllUI();
    RunningBattle::Begin({.Run = MakeRun(setup), .Statues = Statues(), .Presenter = this, .KeepForUndo = true},
                         setup.Type, FindSeed(setup));
}

void StagedBattle::ShowBattle(const std::shared_ptr<RunningBattle>& battle) {
    // Handed on to the game's own driver; only the result is treated differently here.
    static_cast<IBattlePresenter&>(GameDriver::Instance()).ShowBattle(battle);
}

void StagedBattle::ShowResult(const BattleOutcome&, std::function<void()> done) {
    // `done` goes to the animation queue, and no result screen is opened.
    Queue().Op(std::move(done));
}

void StagedBattle::Fight() {
    Room().DoPrepared();
    UIViewManager::Ins().CloseUIView(UIViewName::UIBattlePreview);
    UIViewManager::Ins().OpenView(UIViewName::UIBattleStage);
    Stage().Hud().SetRoom(&Room());
    Stage().Hud().EnterUIBattleStage();
    UIExt::ClearGameTip();
    Settle();
}

void StagedBattle::Settle() {
    // A step comes first, so that the wait does not pass on a queue that the last command has yet
    // to fill.
    Driver::Step();
    FC::Assert(Driver::WaitUntil([] { return Queue().AllAniEnd(); }, 180), "the queue does not drain");
    Driver::Step(2);
}

void StagedBattle::Undo() {
    // An undo puts another `RunningBattle` in place, so a changed pointer is the sign that it
    // happened. Holding the old one also keeps its address from being used again for the new one,
    // which would look like no change.
    const std::shared_ptr<RunningBattle> before = Stage().Running();
    Stage().TimeBackStart();
    FC::Assert(Driver::WaitUntil([&] { return Stage().Running() != before; }), "nothing was undone");
    Settle();
}

Plan StagedBattle::BestPlan(Hero& hero) {
    // Standing still is the plan to beat. Only a strictly better one replaces it, so of equal
    // plans the earliest stays.
    Plan best = PlanAlong(hero, {});
    const BattleMap& map = hero.Map();
    const auto [fx, fy] = hero.Pos();
    for (int cell = 0; cell < map.Width * map.Height && hero.CanMove(); ++cell) {
        Path walk =
            map.FindPath(fx, fy, cell / map.Height, cell % map.Height, hero.MoveRange, hero.StandableTiles, hero.Team);
        // An empty path is worth just what standing still is, and so never replaces it.
        if (Plan plan = PlanAlong(hero, std::move(walk)); plan.Worth > best.Worth) best = std::move(plan);
    }
    return best;
}

bool StagedBattle::CommandNextHero() {
    if (Battle().Finished) return false;
    // The list shrinks as heroes act, and the round number picks from what is left: in round 5,
    // four ready heroes give index 1, and the remaining three then give index 2.
    const auto ready = Battle().Map().GetAllHerosOfTeam(Teams::Player, [](Warrior* hero) { return hero->CanAttack(); });
    // The modulo below also needs a list that is not empty.
    if (ready.empty()) return false;

    // Each goes first in turn, while the hand is still whole.
    Hero& hero = *ready[static_cast<std::size_t>(Battle().RoundNum) % ready.size()];
    // In rounds 1, 4, 7 and so on no skill is tried, so that even heroes who could cast get to
    // strike and walk.
    if (Battle().RoundNum % 3 != 1 && TryCasting(hero)) return true;

    const Plan plan = BestPlan(hero);
    // `DoMoveOnPath` is given no path, so the walk must be on the hero before the call.
    hero.MovingPath = plan.Walk;
    if (plan.Target) {
        Room().DoAttack(&hero, plan.Target->X, plan.Target->Y, !plan.Walk.empty());
    } else if (!plan.Walk.empty()) {
        Room().DoMoveOnPath(&hero);
    } else {
        Room().DoIdle(&hero);
    }
    return true;
}

void StagedBattle::PlayTurn() {
    // Some skills leave their caster free to act, and some commands are refused.
    for (int commands = 0; commands < 6 && CommandNextHero(); ++commands) Settle();
    // One of the commands may have decided the battle, and then there is no turn to end.
    if (!Battle().Finished) Room().ActionDone();
    Settle();
}

std::vector<std::string> StagedBattle::Mismatches() const {
    std::vector<std::string> found;
    const BattleStage& stage = Stage();
    // The comparison runs both ways: first from the avatars to their units, then from the objects
    // on the map to their views. Either alone would miss a view without its object or an object
    // without its view.
    for (const MapAvatar* avatar : stage.Avatars) CompareAvatar(*avatar, found);

    stage.Map()->ForeachObjs([&](int x, int y, BattleMapObj* obj) {
        const auto showsIt = [&](const MapAvatar* one) {
            return one->Warrior == obj && one->X() == x && one->Y() == y;
        };
        const MapObj* view = stage.MapObjs.At(x, y);
        // A warrior needs exactly one avatar on the cell, so two are as wrong as none. An item
        // needs a view that is bound to this very object. Other kinds of objects are passed over.
        if (Is<Warrior>(obj) ? std::ranges::count_if(stage.Avatars, showsIt) != 1
                             : Is<ItemOnMap>(obj) && (!view || view->Obj != obj)) {
            found.push_back(fmt::format("{} is not shown at ({},{})", obj->ID, x, y));
        }
    });
    // Goes through the scene tree instead of `MapObjs`, so a view that this table no longer holds
    // is checked too.
    for (const MapObj* view : stage.MapRoot->GetAllInChildren<MapObj>()) {
        if (view->Obj->Pos() != Cell{view->X(), view->Y()}) found.push_back(view->Obj->ID + " is shown astray");
    }

    if (!Battle().Finished) CompareHud(*UIBattleStage::Find(), found);
    if (stage.BattleScene->GetNode().IsActive()) found.emplace_back("the close-up is still open");
    if (stage.BattleScene->HasNumbersWaiting()) found.emplace_back("numbers of a close-up were not shown");
    if (Queue().HasNumbersWaiting()) found.emplace_back("numbers on the map were not shown");
    if (!stage.BattleEventSwitch) found.emplace_back("the animations are off");
    return found;
}

} // namespace Quorin

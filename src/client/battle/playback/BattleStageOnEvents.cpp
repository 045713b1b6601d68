/*
 * Turns what the battle announces into what the player sees on the board or in the close-up.
 * `SetupEventHandler` makes a `Binding`, and `Subscribe` ties its handlers to the battle's hooks.
 * A handler runs at the moment of the notice and mostly queues steps on the stage's `AniPlayer`.
 * Values that must not change in the meantime, such as a cell or the hand of cards, are captured
 * in the handler, while avatars are mostly looked up again inside the step. A close-up spans two
 * notices: `OnAttack` prepares the numbers and queues the scene, and `OnAfterAttack` closes it and
 * lets the delayed falls play.
 */
#include "client/battle/playback/BattleStageOnEvents.h"

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/ISkillWithAuraOfDoom.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/input/PreparingOps.h"
#include "client/battle/input/UseMapItemOps.h"
#include "client/battle/playback/AttackAniNames.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapObj.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/StageEffects.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/views/UIExt.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Node.h"

namespace Quorin {
namespace {

namespace Names = WarriorAniNameDefine;

/// In cells a second.
constexpr float WalkSpeed = 5;
// For the trail of cards when a hero walks by choice. Forced walks and other units go at
// `WalkSpeed`.
constexpr float TrailSpeed = 10;
// In seconds, like the banner time below. Only the first status of a count waits this long, see
// `OnBuffAttached`.
constexpr float BuffPause = 0.5f;
constexpr float AngerBannerTime = 1.2f;

// A part answers with its master and a boss with itself. Other units give null, so callers use the
// result both as a test and as the boss to animate.
BossNpc* BossBehind(Warrior* unit) {
    const auto* part = As<BossPart>(unit);
    return part ? part->Master : As<BossNpc>(unit);
}

/// A status that the unit's panel lists and that has a name of its own, on a unit that is still standing.
bool HasMark(const Buff& buff) {
    // The owner is tested first because a status may have none, and the other tests are of no use
    // without one.
    return buff.Owner && !buff.Owner->IsDead() && DisplayValues::BuffIconDisplable(buff) &&
           ClientConfig::Instance().buffDesc.Find(buff.ID);
}

// `OnDying` and `OnRemoved` skip such parts, since the boss's own notice takes care of the whole
// body. A part that breaks while its master lives is still shown.
bool IsPartOfDeadBoss(const Warrior* unit) {
    const auto* part = As<BossPart>(unit);
    return part && part->Master->IsDead();
}

// The critical flag may sit on the attacker, which makes the blow critical for each target, or on
// one target alone. The cell is the one that was hit, which matters for a unit that covers
// several.
DhpInfo DamageOf(const AttackerWrap& atker, const TargetWrap& target) {
    const DamageMap& damage = target.Damages.TrueDamage;
    const bool crit = atker.Has(Flag::CriticalAttack) || target.Has(Flag::CriticalAttack);
    return {target.Target, damage.Physic, damage.Magic, damage.Chaos, crit, target.TarX, target.TarY};
}

/// The handlers. The rules run far ahead of the screen, so it matters whether a value is read in a handler ("now") or
/// in the step that it queues ("then"). Steps hold a copy of the binding.
class Binding {
public:
    // Holds nothing but references, so copying it into each listener and step is cheap. The battle
    // is fixed here: a stage that gets another battle needs a new binding.
    explicit Binding(BattleStage& stage) : stage(stage), aniPlayer(*stage.AniPlayer), bt(*stage.Battle()) {}

    // `Always` is for changes that the board must follow even while `BattleEventSwitch` is off,
    // such as units, places, items and statuses, or the avatars would no longer match the battle.
    // `IfAnimated` is for what can be missed then, such as bars and casts: `OnTimeBackEnd` brings
    // the bars up to date afterwards.
    void Subscribe() const {
        Always(bt.OnWarriorPositionExchanged, &Binding::RefreshAvatarAfterMove);
        IfAnimated(bt.OnPreparingOpsRecover, &Binding::RecoverDeployment);
        Always(bt.OnMoveWarriorsDirectly, &Binding::OnMovedDirectly);
        Always(bt.OnBeforePondoMove, &Binding::OnPulled);
        IfAnimated(bt.OnEnochRebirth, &Binding::OnRebirth);
        Always(bt.OnMapItemMoved, &Binding::OnItemMoved);
        IfAnimated(bt.OnCancelItemUsed2, &Binding::OnItemRefused);
        // The start of a round has two listeners. This one refreshes every avatar, but only when
        // the player's own turn begins; `RefreshTeam` below refreshes the team whose turn it is,
        // whichever that is.
        IfAnimated(bt.OnNextRoundStarted, &Binding::RefreshAllOnOwnTurn);
        IfAnimated(bt.OnAttack, &Binding::OnAttack);
        IfAnimated(bt.OnAfterAttack, &Binding::OnAfterAttack);
        Always(bt.OnBuffAttached, &Binding::OnBuffAttached);
        Always(bt.OnBuffRemoved, &Binding::OnBuffRemoved);
        Always(bt.OnSetWarriorActionDoneState, &Binding::OnActedMarkSet);
        Always(bt.OnWarriorMovingOnPath, &Binding::OnWalked);
        IfAnimated(bt.OnNextRoundStarted, &Binding::RefreshTeam);
        IfAnimated(bt.PreActionDone, &Binding::ResetInput);
        Always(bt.OnWarriorDying, &Binding::OnDying);
        Always(bt.OnWarriorRemoved, &Binding::OnRemoved);
        Always(bt.OnMapItemRemoved, &Binding::OnItemRemoved);
        Always(bt.OnPlayerPrepared, &Binding::OnPrepared);
        IfAnimated(bt.OnAddHP, &Binding::OnAddHP);
        IfAnimated(bt.OnAddATK, &Binding::RefreshBarsReadNow);
        IfAnimated(bt.OnAddES, &Binding::OnAddES);
        Always(bt.OnTransfrom, &Binding::OnFormChanged);
        Always(bt.OnAddWarrior, &Binding::OnUnitAdded);
        Always(bt.OnAddObj, &Binding::OnObjAdded);
        IfAnimated(bt.OnBeforeFireSkill, &Binding::OnCast);
        IfAnimated(bt.OnBeforeFireSkillAt, &Binding::OnCastAt);
        IfAnimated(bt.OnPatternSkillFired, &Binding::OnPatternFired);
        IfAnimated(bt.OnPassiveSkillEffect, &Binding::OnPassive);
        IfAnimated(bt.OnBossGetAngerAni, &Binding::OnBossAngered);
        Always(bt.OnChannelingBreakTime, &Binding::QueueChannelRefresh);
        Always(bt.OnTimeBackEnd, &Binding::OnTimeBackEnd);
        Always(bt.OnBossFormChanged, &Binding::OnBossReplaced);
    }

private:
    // `std::bind_front` stores a copy of the binding, so the listener does not depend on the
    // object that subscribed it.
    template <class Hook, class Handler>
    void Always(Hook& hook, Handler handler) const {
        stage.Bindings.Listen(hook, std::bind_front(handler, *this));
    }
    // `Args` comes from the handler's signature, so reference parameters stay references. The
    // switch is read at each notice, not when subscribing, and turning it off does not hold back
    // steps that are already queued.
    template <class Hook, class... Args>
    void IfAnimated(Hook& hook, void (Binding::*handler)(Args...) const) const {
        stage.Bindings.Listen(hook, [*this, handler](Args... args) {
            if (Animated()) (this->*handler)(args...);
        });
    }

    bool Animated() const { return stage.BattleEventSwitch; }
    MapAvatar* getAvatar(const Warrior* unit) const { return stage.GetAvatarByWarrior(unit); }

    /// Queues a step on the avatar that the unit has by then, if any.
    void OnAvatarThen(Warrior* unit, std::function<void(MapAvatar&)> step) const {
        // The avatar is looked up when the step runs. A unit that has left the board by then is
        // passed over without an error, and one whose avatar was replaced gets the new one.
        aniPlayer.Op([*this, unit, step = std::move(step)] {
            if (MapAvatar* avatar = getAvatar(unit)) step(*avatar);
        });
    }
    void QueuePanelRefresh() const {
        aniPlayer.Op([*this] { stage.Hud().RefreshAvatars(nullptr); });
    }
    void QueueChannelRefresh() const {
        aniPlayer.Op([*this] { stage.Hud().RefreshChanneling(); });
    }

    // Bars

    static void doRefresh(MapAvatar& avatar) { avatar.DelayRefreshAttrs()(); }

    // `DelayRefreshAttrs` is called here and only its result is queued, so the bars show the unit
    // as it was at this notice. `doRefresh` makes and runs the refresh in one go and so shows the
    // unit as it is when the step runs.
    void RefreshBarsReadNow(Warrior* unit) const {
        if (MapAvatar* avatar = getAvatar(unit)) aniPlayer.Op(avatar->DelayRefreshAttrs());
    }

    void RefreshAllOnOwnTurn(int team) const {
        if (team != stage.Room()->PlayerMe) return;
        stage.ForeachAvatar([&](MapAvatar& avatar) { aniPlayer.Op(avatar.DelayRefreshAttrs()); });
    }

    void RefreshTeam(int team) const {
        stage.ForeachAvatar([&](MapAvatar& avatar) {
            if (avatar.Warrior->Team == team) aniPlayer.Op(avatar.DelayRefreshAttrs());
        });
    }

    // The bar is refreshed for gains and losses alike; only a gain gets a number here.
    void OnAddES(Warrior* unit, int des) const {
        RefreshBarsReadNow(unit);
        QueuePanelRefresh();
        // A loss comes with the blow that caused it, whose number says how much it took.
        if (des > 0) OnAvatarThen(unit, [*this, des](MapAvatar& avatar) { aniPlayer.PlayAddESAniOnMap(avatar, des); });
    }

    // The sign of `dhp` decides: with 6 the bar is refreshed and the healing plays, with -6 only
    // the bar changes, since the blow brings its own number. A dead unit's bar is left alone.
    void OnAddHP(Warrior* unit, int dhp, bool isDead) const {
        if (!isDead) OnAvatarThen(unit, doRefresh);
        if (dhp <= 0) return;
        // The cell is read now because the unit may have moved on before the step runs. A part is
        // looked up through it, having no figure of its own.
        aniPlayer.Op([*this, unit, dhp, cell = unit->Pos()] {
            MapAvatar* avatar =
                Is<BossPart>(unit) ? stage.GetAvatarByWarrior(unit, true, true, cell.X, cell.Y) : getAvatar(unit);
            if (avatar) ShowHealing(*avatar, dhp);
        });
    }

    // The amount rises only when the healing effect has played to its end. The callback then
    // removes the effect's node and refreshes the panels.
    void ShowHealing(MapAvatar& avatar, int dhp) const {
        const auto showAmountAtEnd = [*this, &avatar, dhp](MapEffect& effect) {
            effect.SkAni->Track.Completed.Add(&effect, [*this, &avatar, &effect, dhp] {
                aniPlayer.PlayAddHPAniOnMap(avatar, dhp);
                effect.GetNode().Destroy();
                stage.Hud().RefreshAvatars(nullptr);
            });
        };
        stage.CreateMapEff("SkillAni/Heal/Heal", avatar.GetNode(), avatar.SortingOrder(), false, 0, 0, showAmountAtEnd);
    }

    void OnActedMarkSet(Warrior* unit) const {
        OnAvatarThen(unit, [](MapAvatar& avatar) { avatar.DelayRefreshActionDone()(); });
    }

    // Phases

    bool IsDeploying() const { return stage.CurrentOpLayer() == stage.PreparingOps.get(); }

    void RecoverDeployment() const {
        if (IsDeploying()) stage.PreparingOps->Recover();
    }

    // Every player's notice queues a check, and the question whether all are ready is asked when
    // the step runs. Deployment thus ends only after the steps queued before it.
    void OnPrepared() const {
        aniPlayer.Op([*this] {
            if (bt.AllPrepared()) stage.EndDeployment();
        });
    }

    // Acts at once and not through the queue. Only the input layer in charge is reset, so during
    // deployment neither branch applies.
    void ResetInput() const {
        if (InBattleOps& ops = *stage.InBattleOps; stage.CurrentOpLayer() == &ops) {
            ops.ClearAttackRange();
            ops.ClearPath(0, false);
            ops.RecoverHeroPos(true);
            ops.Reset();
        } else if (stage.CurrentOpLayer() == stage.UseMapItemOps.get()) {
            stage.StartUseItem(false);
        }
    }

    // The order of the three steps matters: the stage finishes its own work first, then the spells
    // are announced, and the avatars are brought up to date last.
    void OnTimeBackEnd() const {
        aniPlayer.Op([*this] { stage.TimeBackEnd(); });
        aniPlayer.Op([*this] {
            // The list is emptied as it is read, so the next undo does not announce the same
            // spells again.
            for (Channeling* spell : std::exchange(stage.ChannelsBuilt, {})) stage.Hud().OnAddChanneling(spell);
        });
        aniPlayer.Op([*this] {
            stage.ForeachAvatar([&](MapAvatar& avatar) {
                // Hidden avatars keep their animation as it is, but their bars and marks are
                // refreshed with the rest.
                if (!avatar.HiddenAvatar()) avatar.SetAni(Names::IdleAni(avatar.Warrior), true);
                // Queued from within a running step: the values are read at this point, after the
                // undo, and not when the notice came.
                aniPlayer.Op(avatar.DelayRefreshAttrs());
                // A battle handed over by an undo has told of no acted marks.
                aniPlayer.Op(avatar.DelayRefreshActionDone());
            });
        });
    }

    // Moving

    void Place(MapAvatar& avatar, int x, int y) const {
        // Read before the avatar is moved, because both calls on `InBattleOps` need the cell that
        // it left.
        const Cell from{avatar.X(), avatar.Y()};
        stage.SetAvatarPosition(avatar, x, y);
        stage.InBattleOps->FollowSelectedHero(avatar, from);
        if (stage.CurrentOpLayer() == stage.InBattleOps.get()) stage.InBattleOps->LeaveCell(avatar, from);
    }

    // Serves moves and exchanges alike. With A at (1,2) and B at (3,2), a move from (1,2) to (3,2)
    // puts A on (3,2) and B on (1,2); if the target is free, only A moves.
    void RefreshAvatarAfterMove(int fromX, int fromY, int toX, int toY) const {
        aniPlayer.Op([=, *this] {
            if (MapAvatar* moved = stage.GetAvatarAt(fromX, fromY)) {
                // Looked up before the first avatar is placed, or the search at the target cell
                // could find the one that has just arrived there.
                MapAvatar* displaced = stage.GetAvatarAt(toX, toY);
                Place(*moved, toX, toY);
                if (displaced) Place(*displaced, fromX, fromY);
            }
            // Asked when the step runs. Only in deployment do both tiles need their flags renewed,
            // even if no avatar was found to move.
            if (!IsDeploying()) return;
            stage.RefreshMapTileSpwanFlag(*stage.GetMapTileAt(fromX, fromY));
            stage.RefreshMapTileSpwanFlag(*stage.GetMapTileAt(toX, toY));
            stage.PreparingOps->Recover();
        });
    }

    void OnMovedDirectly(Warrior*, int fromX, int fromY, int toX, int toY) const {
        RefreshAvatarAfterMove(fromX, fromY, toX, toY);
    }

    // `path` is a flat list of x and y in turn and leaves out the start, which comes as `fx` and
    // `fy`. An empty one means that there is nothing to show.
    void OnWalked(Warrior* unit, int fx, int fy, const Path& path, bool forced) const {
        if (path.empty()) return;
        if (Is<Hero>(unit) && !forced) {
            LayCards(fx, fy, path);
        } else {
            aniPlayer.MakeMovingOnPath(unit, WalkSpeed, path);
        }
        // The last pair is the goal: from (1,1) with the path {2,1,3,1} it is (3,1). The avatar is
        // placed there only after the walk queued above.
        OnAvatarThen(unit, [*this, tx = path[path.size() - 2], ty = path.back()](MapAvatar& avatar) {
            Place(avatar, tx, ty);
            doRefresh(avatar);
        });
    }

    /// Each card lies on the cell that the hero leaves by spending it.
    void LayCards(int fx, int fy, const Path& path) const {
        // The start goes in and the goal is cut off. From (1,1) with the path {2,1,3,1} this gives
        // {1,1,2,1}, so cards lie on (1,1) and (2,1) and none on (3,1).
        Path shown{fx, fy};
        shown.insert(shown.end(), path.begin(), path.end() - 2);
        // The hand is captured at the notice, since the rules may have changed it long before the
        // trail is drawn.
        aniPlayer.MakeMovingHeroOnPath(
            shown, TrailSpeed, [*this, shown, hand = bt.AvailableCards](int point, bool set) {
                // `point` counts cells, not numbers: point 1 is the pair at indices 2 and 3. A
                // point beyond the end of the hand clears its tile instead of reading past the
                // cards.
                const auto i = static_cast<std::size_t>(point);
                stage.GetMapTileAt(shown[2 * i], shown[2 * i + 1])->SetCard(set && i < hand.size() ? hand[i] : nullptr);
            });
    }

    void OnPulled(Warrior* unit, int, int, int tx, int ty) const {
        const auto arrive = [*this, tx, ty](MapAvatar& avatar) { Place(avatar, tx, ty); };
        // Even unseen it waits its turn, or a walk that is still queued would put the unit back.
        if (!Animated()) return OnAvatarThen(unit, arrive);

        OnAvatarThen(unit, [arrive](MapAvatar& avatar) {
            AnimationTrack& track = avatar.SkAni->Track;
            // Whatever was playing or queued is dropped first, so that the leap starts at once and
            // the idle animation follows it directly.
            track.Clear();
            // Set before `Play`, so that the event cannot be missed. Until it comes, the avatar
            // still belongs to its old cell.
            avatar.OnNextAniEvent("suibian", [arrive, &avatar] { arrive(avatar); });
            track.Play(Names::DirectMove);
            track.Queue(Names::IdleAni(avatar.Warrior), true);
        });
        // Queued behind the step above, so that later steps hold until the leap is through. It
        // needs an avatar that exists at the time of the notice.
        if (const MapAvatar* avatar = getAvatar(unit)) aniPlayer.WaitAniSec(*avatar, Names::DirectMove);
        QueuePanelRefresh();
    }

    // Items

    void OnObjAdded(int x, int y, BattleMapObj* obj) const {
        // The item whose place it takes may still be waiting to be taken away.
        if (const MapObj* held = stage.MapObjs.At(x, y); held && Is<ItemOnMap>(held->Obj)) {
            aniPlayer.Op([=, *this] { stage.CreateMapObj(x, y, obj); });
        } else {
            // A free cell, or one that holds something other than an item, gets its object at
            // once, ahead of the queue.
            stage.CreateMapObj(x, y, obj);
        }
    }

    void OnItemMoved(int fromX, int fromY, int toX, int toY) const {
        aniPlayer.Op([=, *this] {
            // Both objects are looked up before either is moved. Two items change places; if the
            // goal held scenery or nothing, null is set for the cell that was left.
            MapObj* other = stage.MapObjs.At(toX, toY);
            MapObj* moved = stage.MapObjs.At(fromX, fromY);
            if (!moved) return;
            stage.SetItemPosition(moved, toX, toY);
            // Scenery stays where it is.
            stage.SetItemPosition(other && Is<ItemOnMap>(other->Obj) ? other : nullptr, fromX, fromY);
            stage.StartUseItem(false);
        });
    }

    void OnItemRefused() const {
        aniPlayer.Op([*this] { stage.StartUseItem(false); });
    }

    void OnItemRemoved(ItemOnMap* item) const {
        aniPlayer.Op([*this, item] {
            stage.Hud().HidePanelOf(item);
            stage.RemoveMapItem(stage.GetMapObjByObj(item), true);
            stage.StartUseItem(false);
        });
    }

    // Attacks

    void OnAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) const {
        // Holds the additional targets only, while `damages` begins with the main target, if there
        // is one, and then follows the same order.
        AvatarList addTars;
        std::vector<DhpInfo> damages;
        if (main) damages.push_back(DamageOf(atker, *main));
        for (const TargetWrap& target : additional) {
            // Looked up now and with the cell that was hit, so that a target of several cells is
            // found by the right one.
            addTars.emplace_back(
                stage.GetAvatarByWarrior(target.Target, false, Is<BossNpc>(target.Target), target.TarX, target.TarY));
            damages.push_back(DamageOf(atker, target));
        }

        // This skill is struck on the board even when close-ups are on. The others need a main
        // target, or a boss or its part as attacker: a hero's skill without a main target stays on
        // the board.
        const bool isStarfall = skill && skill->ID == "StarfallBuff";
        // Without close-ups the blow is struck on the board, so that its numbers and any fall are seen there.
        if ((main || BossBehind(atker.Attacker)) && !isStarfall && aniPlayer.PlayBattleAni) {
            AttackInCloseUp(atker.Attacker, UnitOf(main), std::move(addTars), damages, skill);
            return;
        }
        // The record keeps the cells as they are now, because the units may stand elsewhere when
        // the blow is drawn.
        const auto [x, y] = atker.Attacker->Pos();
        MonitoringDHPAniError record{TargetInfo{atker.Attacker, x, y}, std::nullopt, {}, skill};
        if (main) record.Target = TargetInfo{main->Target, main->TarX, main->TarY};
        for (const TargetWrap& target : additional)
            record.addTarget.push_back({target.Target, target.TarX, target.TarY});
        AttackOnMap(record, std::move(addTars), damages);
    }

    void AttackInCloseUp(Warrior* attacker, Warrior* target, AvatarList addTars, const std::vector<DhpInfo>& damages,
                         Skill* skill) const {
        const auto refreshBars = [*this, attacker, target] {
            for (const Warrior* unit : {attacker, target}) {
                if (MapAvatar* avatar = getAvatar(unit)) doRefresh(*avatar);
            }
        };
        // Called at the notice although the scene plays later. The scene uses up prepared numbers
        // oldest first, so they must be handed over in the order of the attacks.
        stage.BattleScene->SetDamageValue(damages);
        aniPlayer.Op([*this] { stage.Hud().HideOnAttack(); });
        aniPlayer.MakeAttacking(getAvatar(attacker), getAvatar(target), std::move(addTars), skill);
        // Queued after the attack, so that the bars do not give away the result before the blow is
        // seen.
        aniPlayer.Op(refreshBars);
        QueuePanelRefresh();
    }

    void AttackOnMap(const MonitoringDHPAniError& attack, AvatarList addTars,
                     const std::vector<DhpInfo>& damages) const {
        // The caller must have filled in `Attacker`, as `OnAttack` does; `Target` may be empty.
        Warrior* attacker = attack.Attacker->Target;
        const MapAvatar* avatar = getAvatar(attacker);
        // Leaves before the numbers are prepared. Otherwise they would wait for a blow that is
        // never queued.
        if (!avatar) return;

        Skill* skill = attack.Skill;
        aniPlayer.SetDamageValue(damages, attack);
        OnAvatarThen(attacker, [*this, main = attack.Target, addTars = std::move(addTars), skill](MapAvatar& shown) {
            MapAvatar* target =
                main ? stage.GetAvatarByWarrior(main->Target, false, true, main->TarX, main->TarY) : nullptr;
            aniPlayer.PlayAttackAniOnMap(shown, target, addTars, skill);
        });
        // A duration of 0 means that the figure has no animation named after the skill. The wait
        // then goes by the name that `AwaitedOnMap` gives, as it does for an attack without a
        // skill.
        const bool hasOwn = skill && avatar->SkAni->Duration(skill->ID) != 0;
        aniPlayer.WaitAniSec(*avatar, hasOwn ? skill->ID : AttackAniNames::AwaitedOnMap(*attacker, skill));
    }

    // Waits for running animations before the scene closes, and again afterwards, so that the next
    // steps start only when the delayed falls are over.
    void OnAfterAttack() const {
        if (!aniPlayer.PlayBattleAni) return;
        aniPlayer.WaitAnisOutOfQueue()
            .Op([*this] {
                // The board shows again what the close-up showed, and then the falls that it hid.
                aniPlayer.ShowNumbersOnBoard(stage.BattleScene->TakeShownNumbers());
                // The scene must end before the falls are played, because they happen on the board
                // beneath it.
                stage.BattleScene->EndAttacking();
                stage.Hud().ShowOnAttackEnd();
                aniPlayer.PlayFallsAfterCloseUp();
            })
            .WaitAnisOutOfQueue();
    }

    // Skills

    void OnCast(Warrior* caster, ActiveSkill* skill) const {
        // Skills that attack are left to `OnAttack`; showing them here too would play them twice.
        // `OnCastAt` keeps the same rule.
        if (!Is<ISkillWithoutAttack>(skill)) return;
        if (BossNpc* boss = BossBehind(caster)) {
            aniPlayer.BossFireSkill(boss, skill);
        } else {
            aniPlayer.FireSkill(skill);
        }
    }

    void OnCastAt(Warrior* caster, ActiveSkill* skill, int x, int y) const {
        if (!Is<ISkillWithoutAttack>(skill)) return;
        if (BossNpc* boss = BossBehind(caster)) {
            aniPlayer.BossFireSkillAt(boss, skill, x, y);
        } else {
            aniPlayer.FireSkillAt(skill, x, y);
        }
    }

    void OnPatternFired(PatternSkill* skill) const {
        const auto* aura = As<ISkillWithAuraOfDoom>(skill);
        // An aura counts as harmless only while its `AuraOfDoom` is unset. Other pattern skills
        // that can attack queue nothing here.
        const bool harmless = Is<ISkillWithoutAttack>(skill) || (aura && !aura->AuraOfDoom);
        const MapAvatar* avatar = harmless && Is<Hero>(skill->Owner) ? getAvatar(skill->Owner) : nullptr;
        if (!avatar) return;
        // A skill with an animation of its own is shown with it, any other with the general one.
        const bool hasOwn = avatar->SkAni->Duration(skill->ID) > 0;
        aniPlayer.Add(aniPlayer.FireSkillAniAt(skill->Owner, hasOwn ? skill->ID : std::string(Names::Skill)));
    }

    void OnPassive(BuffWithOwner* passive) const {
        aniPlayer.Op([*this, passive] { aniPlayer.PassiveSkillEffect(passive); });
    }

    void OnRebirth(Warrior* unit) const { aniPlayer.Add(aniPlayer.OpKrell(std::string(Names::Passive), unit)); }

    void OnBossAngered(BossNpc* boss) const {
        aniPlayer.Op([*this] { stage.Hud().SetBossAngerAni(true); })
            .WaitSec(AngerBannerTime)
            .Op([*this] { stage.Hud().SetBossAngerAni(false); })
            .Op([*this, boss] { aniPlayer.BossGetAngerAni(boss); });
        // The wait comes after the whole chain, so it covers the boss's animation and not the
        // banner, which has its own 1.2 seconds. Without an avatar the chain still runs.
        if (const MapAvatar* avatar = getAvatar(boss)) aniPlayer.WaitAniSec(*avatar, Names::Anger);
    }

    void OnFormChanged(Warrior* unit) const {
        if (unit->ID != "Lania") {
            OnAvatarThen(unit, [](MapAvatar& avatar) {
                avatar.SetAni(Names::IdleAni(avatar.Warrior), true);
                doRefresh(avatar);
            });
        } else if (!Animated()) {
            OnAvatarThen(unit, doRefresh);
        } else if (MapAvatar* avatar = getAvatar(unit)) {
            // Registered at once instead of queued, or the event could pass before the step had
            // its turn.
            avatar->OnNextAniEvent("figure_shift", [avatar] { ShiftInMidCast(*avatar); });
        }
    }

    /// The new form goes on with the cast from where the old one has got to.
    static void ShiftInMidCast(MapAvatar& avatar) {
        // Read before `SetAni` starts the new figure's animation. If the old one had got to 0.8
        // seconds, the new one is moved to 0.8 as well.
        const float time = avatar.SkAni->Track.Current()->Time();
        avatar.SetAni(Names::Skill, false, nullptr, [&](SkeletonView& figure) {
            figure.Track.Current()->Seek(time);
            figure.Track.Queue(Names::IdleAni(avatar.Warrior), true);
        });
    }

    // Buffs

    void OnBuffAttached(Buff* buff) const {
        // Taken at the notice, so that the effect appears where the status was gained even if the
        // owner moves on. Without an owner it is a default cell.
        const Cell cell = buff->Owner ? buff->Owner->Pos() : Cell();
        if (Animated()) {
            // Counted in the handler, not in the step. Three statuses within one count pause for
            // 0.5 seconds altogether, not for 1.5.
            const bool isFirst = ++stage.buffStartAniCount == 1;
            aniPlayer.Op([*this, buff] { stage.CreateBuffOnAni(buff); }).WaitSec(isFirst ? BuffPause : 0);
            aniPlayer.Op([*this, buff] { channellingAndDebuff(buff); });
        } else {
            aniPlayer.Op([*this, buff] { channellingAndDebuff(buff); }).WaitSec(0);
        }
        aniPlayer.Op([*this, buff, cell] { stage.CreateBuffEffect(buff, cell.X, cell.Y); });
        ShowMark(buff, true);
        // A unit that cheats death drops to 1 with no notice but that of the status it gains.
        OnAvatarThen(buff->Owner, [](MapAvatar& avatar) {
            if (avatar.Warrior->HP == 1) doRefresh(avatar);
        });
    }

    void channellingAndDebuff(Buff* buff) const {
        stage.Hud().RefreshAvatars(Is<BuffWithOwner>(buff) ? buff->Owner : nullptr);
        if (auto* channeling = As<Channeling>(buff)) {
            stage.Hud().OnAddChanneling(channeling);
            // A boss's part that channels brings up the tip as well, since `BossBehind` leads to
            // its master.
            if (BossBehind(buff->Owner)) UIExt::ShowGameTip(GameTip::BossCast);
        }
        RefreshSigns(buff);
    }

    void RefreshSigns(const Buff* buff) const {
        if (!Is<ISkillBuffOrDebuff>(buff)) return;
        if (MapAvatar* avatar = getAvatar(buff->Owner)) avatar->RefreshBuffDebuff();
    }

    /// A status comes and goes with a mark among the unit's numbers, as a thrown item's does.
    void ShowMark(Buff* buff, bool gained) const {
        // Tested at the notice, so a status that ends because its owner has died leaves no mark.
        if (!Animated() || !HasMark(*buff)) return;
        OnAvatarThen(buff->Owner, [*this, buff, gained](MapAvatar& avatar) {
            aniPlayer.PlayStatusMarkOnMap(avatar, *buff, gained);
        });
    }

    void OnBuffRemoved(Buff* buff) const {
        ShowMark(buff, false);
        aniPlayer.Op([*this, buff] { stage.RemoveBuffEffect(buff); });
        aniPlayer.Op([*this, buff] {
            stage.Hud().RefreshAvatars(nullptr);
            if (auto* channeling = As<Channeling>(buff)) stage.Hud().OnRemoveChanneling(channeling);
            if (!Is<BossPart>(buff->Owner)) RefreshSigns(buff);
        });
    }

    // Arriving and leaving

    void OnUnitAdded(int x, int y, Warrior* unit) const {
        // The avatars exist from now on, for the notices that follow; they are seen when the queue gets here.
        unit->ForBody({x, y}, [&](Cell cell) {
            // A body of several cells gets one avatar for each. Some may be meant to stay hidden,
            // so their state is remembered and restored later instead of simply showing them all.
            MapAvatar& avatar = stage.CreateAvatar(cell.X, cell.Y, unit);
            const bool hidden = avatar.HiddenAvatar();
            avatar.SetHiddenAvatar(true);
            // The weak reference covers an avatar that is removed again before its step has come
            // up.
            aniPlayer.Op([waiting = Weak(&avatar), hidden, cell] {
                if (!waiting) return;
                // An earlier move to that cell may have swapped it away.
                waiting->SetCell(cell.X, cell.Y);
                waiting->SetHiddenAvatar(hidden);
            });
        });
        QueueChannelRefresh();
        OnAvatarThen(unit, doRefresh);
    }

    void OnBossReplaced(BossNpc* boss) const {
        if (MapAvatar* avatar = getAvatar(boss)) avatar->RefreshAttrs(false);
    }

    void OnDying(Warrior* unit) const {
        // With nothing to animate, the fall is left out and the channelled spells are refreshed at
        // once instead of through the queue.
        if (!Animated()) return stage.Hud().RefreshChanneling();
        if (IsPartOfDeadBoss(unit)) return;

        if (auto* part = As<BossPart>(unit)) {
            // The avatar found for a part is that of its master, on which the part is marked as
            // destroyed.
            OnAvatarThen(part, [part](MapAvatar& master) { master.SetDestroyedPart(part->ID); });
            // Handed over now, ahead of the queue, so that the scene knows of it when the blow
            // lands.
            stage.BattleScene->AddDestroyedPart(part);
        } else {
            OnAvatarThen(unit, [*this](MapAvatar& avatar) { aniPlayer.MakeDying(avatar); });
        }
        QueueChannelRefresh();
    }

    void OnRemoved(Warrior* unit) const {
        if (IsPartOfDeadBoss(unit)) return;
        if (!Is<BossNpc>(unit)) {
            // The wait lets a fall started by `OnDying` finish before its avatar is taken away.
            aniPlayer.WaitAnisOutOfQueue().Op([*this, unit] {
                stage.Hud().HidePanelOf(unit);
                MapAvatar* avatar = stage.GetAvatarByWarrior(unit, false);
                if (!avatar) return;
                // Under a close-up the board has not seen the fall yet. A boss's part has no figure of its own.
                if (stage.BattleScene->GetNode().IsActive() && !avatar->HiddenAvatar() && avatar->SkAni->Data())
                    return aniPlayer.FallAfterCloseUp(*avatar);
                stage.RemoveAvatar(*avatar, true);
            });
            return;
        }
        // Collected now, while the boss still has its whole body on the board. The avatars then go
        // together in one step.
        const auto body = stage.GetAllAvatarsByWarrior(unit);
        aniPlayer.WaitAnisOutOfQueue().Op([*this, unit, avatars = AvatarList(body.begin(), body.end())] {
            for (MapAvatar* avatar : avatars) {
                if (avatar) stage.RemoveAvatar(*avatar, false);
            }
            stage.Hud().HidePanelOf(unit);
        });
    }

    BattleStage& stage;
    MapAniPlayer& aniPlayer;
    BattlePVE& bt;
};

} // namespace

// The stage must already have its battle and its `AniPlayer`, because the constructor dereferences
// both.
void BattleStageOnEvents::SetupEventHandler(BattleStage& stage) {
    Binding(stage).Subscribe();
}

} // namespace Quorin

// The operations of `MapAniPlayer` that animate one step of a unit.

#include <numbers>

#include <utility>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Buff.h"
#include "battle/units/Boss.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/media/ClientRes.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

namespace Names = WarriorAniNameDefine;

/// In cells.
constexpr float HopHeight = 0.12f;

/// Goes that far from `position` along the points, and counts those that it passes in `next`.
Vector2 Advance(Vector2 position, float distance, const std::vector<Vector2>& points, std::size_t& next) {
    // From (0,0) with points (1,0) and (1,1) and a distance of 1.5: the first point is passed,
    // `next` becomes 1, and the remaining 0.5 leads to (1,0.5). Distance left over after the last
    // point is dropped.
    while (distance > 0 && next < points.size()) {
        const Vector2 step = points[next] - position;
        const float length = step.Length();
        // The division cannot be by zero, as `length` is at least `distance`, which is above zero
        // here. A point reached exactly is not counted yet; the next call passes it.
        if (length >= distance) return position + step * (distance / length);
        position = points[next++];
        distance -= length;
    }
    return position;
}

/// A figure that is not shown stands still, so its animation would never end.
bool IsPlaying(const MapAvatar* avatar, const TrackEntry& entry) {
    return avatar && !avatar->HiddenAvatar() && !entry.IsComplete();
}

/// Barlok holds his last pose until his new form takes over.
bool IdlesAfterCast(const Warrior* caster) {
    return !caster || caster->ID != "Barlok";
}

} // namespace

Routine MapAniPlayer::OpKrell(std::string aniName, Warrior* w) {
    // Held weakly, because the figure may be destroyed between two frames; the wait below then
    // ends.
    const Weak<MapAvatar> avatar = stage.GetAvatarByWarrior(w);
    if (!avatar) co_return;
    const TrackEntryRef entry = avatar->SkAni->Track.Play(aniName);
    while (IsPlaying(avatar, *entry)) co_yield NextFrame;
}

// Walking

MapAniPlayer& MapAniPlayer::MakeMovingOnPath(Warrior* w, float velocity, Path path) {
    return Add(Walk(w, velocity, std::move(path)));
}

Routine MapAniPlayer::Walk(Warrior* w, float velocity, Path path) {
    const Weak<MapAvatar> avatar = stage.GetAvatarByWarrior(w);
    std::vector<Vector2> points;
    // The path is a flat list of x and y: {2,3,2,4} means the cells (2,3) and (2,4). Writing `i +
    // 1 < size` also copes with an empty path and ignores an odd last value.
    for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
        points.push_back(MapAvatar::CenterOffset +
                         Vector2{static_cast<float>(path[i]), static_cast<float>(path[i + 1])});
    }
    // Read before the pause, so a change of the switch during that frame does not affect this
    // walk. When it is off, the step takes one frame and the figure is not moved.
    const bool animated = stage.BattleEventSwitch;
    co_yield NextFrame;
    if (!animated) co_return;

    for (std::size_t next = 0; avatar && next < points.size();) {
        // At 4 cells a second, a factor of 1.5 and a frame of 0.05 seconds, this is 0.3 cells.
        const float distance = Scene::Instance().DeltaTime() * velocity * AnimationTimeScaleFactor;
        const Vector2 position = Advance(avatar->GetNode().Position(), distance, points, next);
        avatar->GetNode().SetPosition(position);

        const float toGo = next < points.size() ? (points[next] - position).Length() : 0;
        // Lifts the skeleton alone, so the avatar's node keeps to the path. With points one cell
        // apart the hop peaks at 0.12 when half a cell is left and is back to about zero at each
        // point. At the end `toGo` is 0, which puts the figure down. `abs` keeps the hop upward on
        // gaps longer than a cell.
        avatar->SkAni->GetNode().Nudge.y = HopHeight * std::abs(std::sin(std::numbers::pi_v<float> * toGo));
        co_yield NextFrame;
    }
}

MapAniPlayer& MapAniPlayer::MakeMovingHeroOnPath(const Path& path, float velocity,
                                                 std::function<void(int, bool)> flagSetter) {
    // Two values make one point, and the setter receives the index of the point, not its cell.
    return Add(Trail(static_cast<int>(path.size() / 2), velocity, std::move(flagSetter)));
}

Routine MapAniPlayer::Trail(int points, float velocity, std::function<void(int, bool)> flagSetter) {
    if (!stage.BattleEventSwitch) {
        co_yield NextFrame;
        co_return;
    }
    for (int point = 0; point < points; ++point) flagSetter(point, true);
    // Three points at a velocity of 2 are all set at once, then cleared after 0.5, 1 and 1.5
    // seconds; the node ends at 2 seconds. The velocity must not be zero.
    co_yield Seconds(1 / velocity);
    for (int point = 0; point < points; ++point) {
        flagSetter(point, false);
        co_yield Seconds(1 / velocity);
    }
}

// Attacking and casting

MapAniPlayer& MapAniPlayer::MakeAttacking(MapAvatar* attacker, MapAvatar* target, AvatarList addTars, Skill* skill) {
    return Add(stage.BattleScene->PlayAttacking(attacker, target, std::move(addTars), skill));
}

// Plays the animation named after the skill, then the general one. A cast whose animation is
// missing takes one frame, so a unit that has just one of the two shows that one.
MapAniPlayer& MapAniPlayer::FireSkill(ActiveSkill* skill) {
    Warrior* caster = skill->Owner;
    std::vector<Routine> casts;
    casts.push_back(Cast(caster, ClientRes::ResID(skill->ID), IdlesAfterCast(caster)));
    casts.push_back(Cast(caster, std::string(Names::Skill), IdlesAfterCast(caster)));
    return AniSeq(std::move(casts));
}

MapAniPlayer& MapAniPlayer::FireSkillAt(ActiveSkill* skill, int, int) {
    return Add(FireSkillAniAt(skill->Owner, std::string(Names::Skill)));
}

MapAniPlayer& MapAniPlayer::BossFireSkill(BossNpc* boss, ActiveSkill* skill) {
    // Plays a single animation, named by the skill's ID itself, where `FireSkill` goes through
    // `ClientRes::ResID`.
    return Add(Cast(boss, skill->ID, IdlesAfterCast(boss)));
}

MapAniPlayer& MapAniPlayer::BossFireSkillAt(BossNpc* boss, ActiveSkill* skill, int, int) {
    return Add(FireSkillAniAt(boss, skill->ID));
}

Routine MapAniPlayer::FireSkillAniAt(Warrior* warrior, std::string aniName) {
    // Goes back to idle whoever the caster is; `IdlesAfterCast` is not asked here.
    return Cast(warrior, std::move(aniName), true);
}

Routine MapAniPlayer::Cast(Warrior* warrior, std::string aniName, bool idleAfter) {
    const MapAvatar* avatar = stage.GetAvatarByWarrior(warrior);
    // Without a figure or the animation the cast still ends after a frame, so the queue moves on.
    if (!avatar || !avatar->SkAni->HasAnimation(aniName)) {
        co_yield NextFrame;
        co_return;
    }
    avatar->SkAni->Track.Play(aniName);
    if (idleAfter) avatar->SkAni->Track.Queue(Names::IdleAni(warrior), true);
    // Waits for a length of time, not for the track entry, so the cast ends even if the figure is
    // hidden or replaced meanwhile. The avatar is not used after this, which is why a plain
    // pointer is enough.
    co_yield Seconds(avatar->SkAni->Duration(aniName));
}

void MapAniPlayer::PassiveSkillEffect(BuffWithOwner* passive) {
    MapAvatar* avatar = stage.GetAvatarByWarrior(passive->Owner);
    // The general passive animation is required even if the unit has one named after this passive;
    // line by line, the specific one is then preferred.
    if (!avatar || !avatar->SkAni->HasAnimation(Names::Passive)) return;
    const std::string_view name = avatar->SkAni->HasAnimation(passive->ID) ? passive->ID : Names::Passive;
    // Set up before the animation starts, so that its events find their handlers.
    PlayExtraAttackAniOnMap(*avatar, {}, passive);
    PlayAnisOutOfQueue(*avatar, {name, Names::IdleAni(passive->Owner)}, true);
}

void MapAniPlayer::BossGetAngerAni(BossNpc* boss) {
    // A dead boss is left alone, as his anger would take the track over from his fall.
    if (boss->IsDead()) return;
    if (MapAvatar* avatar = stage.GetAvatarByWarrior(boss)) {
        PlayAnisOutOfQueue(*avatar, {Names::Anger, Names::AngerIdle}, true);
    }
}

// Dying

void MapAniPlayer::MakeDying(MapAvatar& avatar) {
    // Two routines share the death: one for the board, one for the close-up. `WaitAnisOutOfQueue`
    // holds until both have ended.
    anisOutOfQueue.push_back(std::make_shared<Routine>(DieOnMap(&avatar)));
    anisOutOfQueue.push_back(std::make_shared<Routine>(stage.BattleScene->WarriorDyingImpl(avatar.Warrior)));
}

Routine MapAniPlayer::DieOnMap(Weak<MapAvatar> avatar) {
    if (!avatar) co_return;
    // Comes before the check for the close-up, so the tip is tried wherever the fall is shown.
    stage.Hud().TryShowRestartBattleTip(avatar->Warrior);
    // The close-up shows this fall; the board's follows once it has closed.
    if (stage.BattleScene->GetNode().IsActive()) co_return;
    const TrackEntryRef entry = avatar->SkAni->Track.Play(Names::Die);
    while (IsPlaying(avatar, *entry)) co_yield NextFrame;
}

void MapAniPlayer::FallAfterCloseUp(MapAvatar& avatar) {
    fallingAfterCloseUp.emplace_back(&avatar);
}

void MapAniPlayer::PlayFallsAfterCloseUp() {
    // The list is emptied as it is read, so each unit falls once and a second call adds nothing.
    for (const Weak<MapAvatar>& avatar : std::exchange(fallingAfterCloseUp, {}))
        anisOutOfQueue.push_back(std::make_shared<Routine>(FallAndGo(avatar)));
}

Routine MapAniPlayer::FallAndGo(Weak<MapAvatar> avatar) {
    if (!avatar) co_return;
    // A figure that is hidden or has no skeleton data skips the fall but is still removed below.
    if (avatar->SkAni->Data() && !avatar->HiddenAvatar()) {
        const TrackEntryRef entry = avatar->SkAni->Track.Play(Names::Die);
        while (IsPlaying(avatar, *entry)) co_yield NextFrame;
    }
    // Checked again, since the avatar may have gone while it was falling.
    if (avatar) stage.RemoveAvatar(*avatar, false);
}

} // namespace Quorin

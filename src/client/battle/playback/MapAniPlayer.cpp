/*
 * Drives a queue of nodes through one runner, and beside it a list of routines that is stepped
 * every frame. Nodes enter through `Append`, which starts `RunQueue` when the queue was idle;
 * `StepEach` serves both the list and the parallel nodes. The waiting nodes tie the two together
 * by holding the queue until the list is empty. `ClearAni` resets both, and its counter tells a
 * runner that its queue is gone.
 */
#include "client/battle/playback/MapAniPlayer.h"

#include <algorithm>

#include "battle/units/Warrior.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"
#include "framework/Assert.h"

namespace Quorin {
namespace {

Routine Wait(float seconds) {
    co_yield Seconds(seconds);
}

// Takes the vector by value, because the routine lives on after the call that made it.
Routine Sequence(std::vector<Routine> anis) {
    for (Routine& ani : anis) co_yield std::move(ani);
}

} // namespace

MapAniPlayer& MapAniPlayer::Add(std::optional<Routine> ani, Action onEnded) {
    return Append({std::nullopt, std::move(ani), std::move(onEnded)});
}

MapAniPlayer& MapAniPlayer::Op(Action action) {
    return Append({std::move(action), std::nullopt, nullptr});
}

MapAniPlayer& MapAniPlayer::Append(AniNodeInfo node) {
    // A closed stage shows nothing, and a node left in its queue would keep the next battle's from starting.
    if (!GetNode().IsActiveInScene()) return *this;
    anis.push_back(std::move(node));
    // A size of one means that the queue was idle and no runner serves it. The runner may finish
    // the node before this returns, so the queue can be empty again by then.
    if (anis.size() == 1) StartRoutine(RunQueue());
    return *this;
}

/// The head stays in the queue until it is over, so whatever it adds finds the queue busy.
Routine MapAniPlayer::RunQueue() {
    const int epoch = timesCleared;
    while (!anis.empty()) {
        // Moved into a local, since the action may call `ClearAni` and so destroy the node while
        // it runs.
        if (const std::optional<Action> action = std::move(anis.front().Act)) {
            if (*action) Guarded(*action);
        } else if (anis.front().Ani) {
            co_yield std::move(*anis.front().Ani);
        } else {
            co_yield NextFrame;
        }
        // After a clear the front is missing or belongs to a newer runner, so this one must not
        // touch it.
        if (epoch != timesCleared) co_return;

        if (const Action onEnded = std::move(anis.front().OnEnded)) Guarded(onEnded);
        if (epoch != timesCleared) co_return;
        // Popped after the completion action: a node added by that action then makes the size two,
        // and no second runner starts.
        anis.pop_front();
    }
}

MapAniPlayer& MapAniPlayer::OnEnded(Action action) {
    FC::Assert(!anis.empty(), "current animation is null");
    // Replaces an action given to `Add`. An `Op` on an idle queue is already over here, so it
    // leaves no node to attach to.
    anis.back().OnEnded = std::move(action);
    return *this;
}

void MapAniPlayer::ClearAni() {
    ++timesCleared;
    StopAllRoutines();
    anis.clear();
    anisOutOfQueue.clear();
    cachedDamageAni.clear();
    monitoringDHPAniError = {};
    fallingAfterCloseUp.clear();
}

MapAniPlayer& MapAniPlayer::WaitSec(float seconds) {
    return Add(Wait(seconds));
}

MapAniPlayer& MapAniPlayer::WaitAniSec(const MapAvatar& avatar, std::string_view aniName) {
    return WaitSec(avatar.SkAni->Duration(aniName));
}

MapAniPlayer& MapAniPlayer::AniSeq(std::vector<Routine> members) {
    return Add(Sequence(std::move(members)));
}

MapAniPlayer& MapAniPlayer::AniPar(std::vector<Routine> members) {
    Routines routines;
    // Shared, because `StepEach` walks a copy of the list.
    for (Routine& member : members) routines.push_back(std::make_shared<Routine>(std::move(member)));
    return Add(Parallel(std::move(routines)));
}

Routine MapAniPlayer::Parallel(Routines routines) {
    while (!routines.empty()) {
        StepEach(routines);
        co_yield NextFrame;
    }
}

void MapAniPlayer::StepEach(Routines& routines) {
    // The copy keeps the loop valid when a routine adds to the list or clears it. One added during
    // the pass gets its first step in the next.
    for (const auto& routine : Routines(routines)) {
        bool goesOn = false;
        // A routine that throws leaves `goesOn` false and is dropped like one that has ended.
        Guarded([&] { goesOn = routine->Step(); });
        if (!goesOn) std::erase(routines, routine);
    }
}

// Beside the queue

void MapAniPlayer::OnUpdate(float) {
    StepEach(anisOutOfQueue);
}

MapAniPlayer& MapAniPlayer::WaitAnisOutOfQueue() {
    return Add(UntilNothingPlaysOutOfQueue());
}

Routine MapAniPlayer::UntilNothingPlaysOutOfQueue() {
    while (!anisOutOfQueue.empty()) co_yield NextFrame;
}

MapAniPlayer& MapAniPlayer::WaitUntilTheBoardIsStill() {
    return Add(UntilTheBoardIsStill());
}

Routine MapAniPlayer::UntilTheBoardIsStill() {
    // A number under a unit that has left the board never ends, and is not waited for.
    const auto rising = [](const MapAvatar* avatar) {
        return std::ranges::any_of(avatar->DhpAniTrans->Children(), &Node::IsActiveInScene);
    };
    while (!anisOutOfQueue.empty() || std::ranges::any_of(stage.Avatars, rising)) co_yield NextFrame;
}

// Acts on the skeleton's track directly and adds nothing to `anisOutOfQueue`, so
// `WaitAnisOutOfQueue` does not wait for it.
void MapAniPlayer::PlayAnisOutOfQueue(MapAvatar& avatar, const std::vector<std::string_view>& aniNameArr,
                                      bool loop4End) {
    if (avatar.HiddenAvatar()) return;
    // An avatar without skeleton data hands over to the one that the stage finds for the same
    // unit.
    MapAvatar* shown = avatar.SkAni->Data() ? &avatar : stage.GetAvatarByWarrior(avatar.Warrior);
    if (!shown) return;

    AnimationTrack& track = shown->SkAni->Track;
    for (std::size_t i = 0; i < aniNameArr.size(); ++i) {
        const std::string_view name = aniNameArr[i];
        // Two names with `loop4End` set: the first plays once, the second loops.
        const bool loop = loop4End && i + 1 == aniNameArr.size();
        // A missing name is skipped. If it is the first, nothing calls `Play`, and the later names
        // are queued without replacing what is on the track.
        if (!shown->SkAni->HasAnimation(name)) {
            Log::Warning(fmt::format("no animation: {} for {}", name, avatar.Warrior->ID));
        } else if (i == 0) {
            track.Play(name, loop);
        } else {
            track.Queue(name, loop)->MixDuration = 0;
        }
    }
}

void MapAniPlayer::PlayAnis(const AvatarList& tars, std::string_view aniName, bool loop) {
    for (MapAvatar* avatar : tars) {
        if (avatar) PlayAnisOutOfQueue(*avatar, {aniName}, loop);
    }
}

} // namespace Quorin

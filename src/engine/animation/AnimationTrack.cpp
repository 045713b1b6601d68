/*
 * Moves skeleton animations forward in time, raises their events in order and computes the bone
 * pose for the moment reached. New entries become current through Begin, which first stores the
 * present pose in mixFrom. Advance then spends the frame's seconds through RunTo, and Pose samples
 * the current entry and blends it with the stored pose while mixTime is below MixDuration.
 * Handlers run in the middle of Advance and may replace the entry, so the loop has to check for
 * that after calling them.
 */
#include "engine/animation/AnimationTrack.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Guarded.h"

namespace Quorin {
namespace {

/// Whoever waits for an animation's length must find it complete, though both sums of frame times are rounded.
constexpr float Tolerance = 0.001f;

// A new object each time, so that one playing's handlers and completion do not leak into the next.
TrackEntryRef EmptyEntry() {
    return std::make_shared<TrackEntry>(std::make_shared<SkeletonData::Animation>(), false);
}

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
    // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes 20, so
    // halfway is 360 and not 180.
    const float turn = std::remainder(to.Rotation - from.Rotation, 360.0f);
    return {Lerp(from.Position, to.Position, t), from.Rotation + turn * t, Lerp(from.Scale, to.Scale, t)};
}

} // namespace

void TrackEntry::Seek(float seconds) {
    const auto& events = animation->Events;
    time = std::clamp(seconds, 0.0f, std::max(animation->Duration, 0.0f));
    // Finds the first event later than the new time, which needs Events sorted by time. With
    // events at 1, 2, 2 and 3, seeking to 2 makes the one at 3 next.
    nextEvent = static_cast<std::size_t>(std::ranges::upper_bound(events, time, {}, &SkeletonData::TimedEvent::Time) -
                                         events.begin());
    // The end counts as not yet reached, so Completed is raised again when it is, even after a
    // jump straight to the end.
    lapEnded = false;
}

void AnimationTrack::Reset(SkeletonRef newData) {
    // Must come before the data changes: it computes a last pose, and the old animation's bone
    // indices fit only the old skeleton.
    Clear();
    data = std::move(newData);
    EventRaised.Clear();
    Completed.Clear();
}

TrackEntryRef AnimationTrack::Play(std::string_view name, bool loop) {
    return Replace(NewEntry(name, loop));
}

TrackEntryRef AnimationTrack::Queue(std::string_view name, bool loop) {
    // An entry that has ended is still current, so the new one is queued and starts in the next
    // Advance.
    return current ? queue.emplace_back(NewEntry(name, loop)) : Play(name, loop);
}

TrackEntryRef AnimationTrack::PlayEmpty(float mixDuration) {
    auto entry = Replace(EmptyEntry());
    entry->MixDuration = mixDuration;
    return entry;
}

void AnimationTrack::Clear() {
    Replace(nullptr);
    // Replacing has just stored the old pose here. Left in place, it would be blended into
    // whatever plays next.
    mixFrom.clear();
}

std::string_view AnimationTrack::CurrentName() const {
    return current ? std::string_view(current->Animation().Name) : std::string_view();
}

TrackEntryRef AnimationTrack::NewEntry(std::string_view name, bool loop) const {
    // The pointer to the animation shares ownership of the whole skeleton data, so an entry that
    // is kept after a Reset stays valid.
    if (const auto* animation = data ? data->FindAnimation(name) : nullptr)
        return std::make_shared<TrackEntry>(std::shared_ptr<const SkeletonData::Animation>(data, animation), loop);
    Log::Warning(fmt::format("no animation: {} for {}", name, data ? data->Key : "an empty skeleton"));
    return EmptyEntry();
}

TrackEntryRef AnimationTrack::Replace(TrackEntryRef entry) {
    // Dropped entries never run, so they are marked complete for anyone polling them; their
    // Completed is not raised.
    for (const auto& dropped : std::exchange(queue, {})) dropped->complete = true;
    Begin(entry);
    return entry;
}

void AnimationTrack::Begin(TrackEntryRef entry) {
    if (current) {
        // Taken before current and mixTime change, since Pose depends on both. If a blend is
        // interrupted, the half-blended pose is stored and the bones do not jump.
        mixFrom = Pose();
        current->complete = true;
    }
    mixTime = 0;
    current = std::move(entry);
}

void AnimationTrack::Advance(float seconds) {
    // The copy keeps the entry, and through it the data, alive across the handlers.
    while (const TrackEntryRef entry = current) {
        const auto& animation = entry->Animation();
        if (entry->nextEvent < animation.Events.size()) {
            const auto& event = animation.Events[entry->nextEvent];
            if (!RunTo(*entry, event.Time, seconds)) return;
            // Counted before the handler runs, so a Seek made inside it is not pushed on by one.
            ++entry->nextEvent;
            Guarded([&] { EventRaised(event.Name, *entry); });
        } else if (!entry->lapEnded) {
            if (!RunTo(*entry, animation.Duration, seconds)) return;
            // Set before the handlers, which thus see the entry as complete and may undo lapEnded
            // with a Seek.
            entry->lapEnded = entry->complete = true;
            Guarded([&] { entry->Completed(*entry); });
            Guarded([&] { Completed(*entry); });
        } else if (!queue.empty()) {
            Begin(queue.front());
            queue.pop_front();
            // Skips the check below, which would end the frame because current has changed; the
            // seconds left go to the queued entry.
            continue;
        } else if (entry->Loop && animation.Duration > Tolerance) {
            // Only loops longer than Tolerance restart. A shorter one could arrive without
            // spending any time and keep this going forever.
            entry->time = 0;
            entry->nextEvent = 0;
            entry->lapEnded = false;
        } else {
            // An entry at its end still uses up time for the blend, so even an animation of no
            // length settles fully.
            mixTime += seconds;
            return;
        }
        // What a handler has started begins with the next frame, so handlers cannot keep this loop going.
        if (current != entry) return;
    }
}

/// Spends time on moving the entry towards `time`, and says whether it got there.
bool AnimationTrack::RunTo(TrackEntry& entry, float time, float& secondsLeft) {
    // At 0.9 with 0.0995 seconds left, a stop at 1.0 counts as reached, because the gap is within
    // Tolerance; the time is then set to exactly 1.0.
    const bool arrives = entry.time + secondsLeft + Tolerance >= time;
    const float spent = std::min(time - entry.time, secondsLeft);
    entry.time = arrives ? time : entry.time + spent;
    mixTime += spent;
    secondsLeft -= spent;
    return arrives;
}

std::vector<BonePose> AnimationTrack::Pose() const {
    std::vector<BonePose> pose;
    if (!data) return pose;
    pose.reserve(data->Bones.size());
    for (const auto& bone : data->Bones) pose.push_back(bone.Setup);
    if (!current) return pose;

    const float time = current->time;
    for (const auto& curves : current->Animation().Bones) {
        BonePose& bone = pose[static_cast<std::size_t>(curves.Bone)];
        // Curves hold offsets from the setup pose: position and rotation are added, scale is
        // multiplied, so 1 is its neutral value.
        bone.Position += {Sample(curves.X, time), Sample(curves.Y, time)};
        bone.Rotation += Sample(curves.Rotation, time);
        bone.Scale = bone.Scale * Vector2{Sample(curves.ScaleX, time, 1.0f), Sample(curves.ScaleY, time, 1.0f)};
    }
    // With a MixDuration of 0 this is false, so the division is never by zero. At 0.02 of 0.08
    // seconds the new pose has a weight of a quarter.
    if (mixTime < current->MixDuration) {
        for (std::size_t i = 0; i < mixFrom.size(); ++i)
            pose[i] = Mix(mixFrom[i], pose[i], mixTime / current->MixDuration);
    }
    return pose;
}

} // namespace Quorin

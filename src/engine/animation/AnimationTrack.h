#pragma once

#include <deque>

#include "engine/animation/SkeletonData.h"
#include "framework/Event.h"

namespace Quorin {

/// One playing of an animation. It may be kept after it has left its track.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData::Animation> animation, bool loop)
        : Loop(loop), animation(std::move(animation)) {}

    const SkeletonData::Animation& Animation() const { return *animation; }
    /// Seconds into the animation. During one of its events, the time of that event.
    float Time() const { return time; }
    /// Jumps there without raising the events up to and including that time.
    void Seek(float seconds);

    /// True once it has reached its end, and also once it was replaced and never will. Waiting for this cannot stall.
    bool IsComplete() const { return complete; }
    /// At its end, or at the end of each lap. Not when it is replaced before.
    Event<TrackEntry&> Completed;

    const bool Loop;
    /// How long the bones take to leave the pose in which this finds them.
    float MixDuration = 0.08f;

private:
    friend class AnimationTrack;

    std::shared_ptr<const SkeletonData::Animation> animation;
    float time = 0;
    std::size_t nextEvent = 0;
    bool lapEnded = false;
    bool complete = false;
};

/// Never null where a track hands it out, except from `Current`.
using TrackEntryRef = std::shared_ptr<TrackEntry>;

/// Plays a skeleton's animations one after another. Handlers may do anything to the track.
class AnimationTrack {
public:
    const SkeletonRef& Data() const { return data; }
    /// Starts afresh with other data, or none: nothing plays, and nobody is subscribed any more.
    void Reset(SkeletonRef newData);

    /// Replaces what is playing and queued. A missing animation is a warning, and plays as one of no length.
    TrackEntryRef Play(std::string_view name, bool loop = false);
    /// Follows the last queued entry exactly at its end (of a loop: at the end of a lap), or plays now if idle.
    TrackEntryRef Queue(std::string_view name, bool loop = false);
    /// Settles into the setup pose.
    TrackEntryRef PlayEmpty(float mixDuration);
    /// Snaps to the setup pose.
    void Clear();

    /// An entry that has ended stays current, holding its last pose, until another follows.
    const TrackEntryRef& Current() const { return current; }
    /// Empty when nothing, or only the empty animation, is playing.
    std::string_view CurrentName() const;

    /// Raises every event that falls into this time, in order, however long it is.
    void Advance(float seconds);
    std::vector<BonePose> Pose() const;

    /// The timed events of whatever plays, by name.
    Event<const std::string&, TrackEntry&> EventRaised;
    /// After the entry's own `Completed`.
    Event<TrackEntry&> Completed;

private:
    TrackEntryRef NewEntry(std::string_view name, bool loop) const;
    TrackEntryRef Replace(TrackEntryRef entry);
    void Begin(TrackEntryRef entry);
    bool RunTo(TrackEntry& entry, float time, float& secondsLeft);

    SkeletonRef data;
    TrackEntryRef current;
    std::deque<TrackEntryRef> queue;
    std::vector<BonePose> mixFrom;
    float mixTime = 0;
};

} // namespace Quorin

#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"

namespace Quorin {

class Mortal;

/// A handle to a change that runs over scene time; "engine/animation/Tweens.h" starts the usual ones.
///
/// A tween runs whether or not its handle is kept or its node is active, and ends silently with its owner. It reads
/// its starting value when it first moves, and never completes inside the call that started it, even at length 0.
/// Every operation is harmless on an empty handle and on a tween that is over.
class Tween {
public:
    /// Shows the change at a progress from 0 to 1, which an ease may overshoot.
    using Apply = std::function<void(float progress)>;

    Tween() = default;
    /// `begin` is called when the tween first moves.
    static Tween Start(Mortal& owner, float seconds, std::function<Apply()> begin);
    /// An empty timeline, to be filled before the frame's tweens run.
    static Tween Sequence(Mortal& owner);
    static void KillAll(const Mortal& owner);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(std::function<void()> action) const;

    /// A sequence takes over a tween that has not moved yet, and is as long as its last member needs.
    Tween Insert(float atSeconds, const Tween& member) const;
    Tween Append(const Tween& member) const;
    Tween AppendInterval(float seconds) const;

    bool IsActive() const;
    /// Stops where it is, without its completion action.
    void Kill() const;
    /// Jumps to the end and runs the completion action now.
    void Complete() const;

private:
    struct Run;
    class Runner;

    std::shared_ptr<Run> run;
};

} // namespace Quorin

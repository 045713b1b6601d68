/*
 * Runs changes over scene time. A handle shares its Run with the Runner on the scene's root, which
 * moves each run that is not a member of a sequence whenever the scene animates. A sequence is a
 * run too, and passes its time on to its members. Kill and KillAll only mark runs as over, and
 * Advance removes them after its loop.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace Quorin {

struct Tween::Run {
    Weak<Mortal> Owner;
    float Length = 0;
    std::function<Apply()> Begin;
    Apply Show;
    Quorin::Ease Ease = Ease::OutQuad;
    std::function<void()> Completion;
    /// Of a member: counted from the start of its sequence.
    float Delay = 0;
    float Elapsed = 0;
    std::vector<std::shared_ptr<Run>> Members;
    // Weak, since the sequence already owns its members and a strong pointer back would keep both
    // alive.
    std::weak_ptr<Run> Sequence;
    bool IsMember = false;
    bool Over = false;

    // A member is active only while every sequence around it is, so killing the outermost one
    // stops them all.
    bool IsActive() const {
        if (Over || !Owner) return false;
        const auto sequence = Sequence.lock();
        return !IsMember || (sequence && sequence->IsActive());
    }

    void MoveTo(float elapsed) {
        // Makes up for rounding in the summed frame times, which could otherwise put off a start
        // or an end by a frame.
        constexpr float rounding = 1e-5f;
        const float time = elapsed - Delay;
        if (!IsActive() || time + rounding < 0) return;

        const bool ends = time + rounding >= Length;
        if (Begin) Show = std::exchange(Begin, nullptr)();
        // At length 0 `ends` is true as soon as the delay has passed, so the division is never by
        // zero.
        if (Show) Show(ends ? 1 : Eased(Ease, time / Length));
        // Counts by index and checks again each time, because a member's callbacks may insert
        // members or kill the sequence.
        for (std::size_t i = 0; i < Members.size() && IsActive(); ++i) Members[i]->MoveTo(time);
        if (!ends || !IsActive()) return;

        // Set before the completion action, so that completing the tween again from there does
        // nothing.
        Over = true;
        if (const auto completion = std::exchange(Completion, nullptr)) Guarded(completion);
    }
};

/// Lives on the scene's root, so that tweens need nothing but a scene.
class Tween::Runner final : public Behaviour {
public:
    Runner() { Listen(Scene::Instance().Animating, &Runner::Advance); }
    static Runner& Current() { return Scene::Instance().Root().GetOrAdd<Runner>(); }

    std::vector<std::shared_ptr<Run>> Runs;

private:
    void Advance(float seconds) {
        // Tweens that start on the way wait for the next frame.
        for (const auto& run : std::vector(Runs)) {
            // Its sequence moves it: with a delay of 0.5 and the sequence at 0.7, it is at 0.2.
            if (run->IsMember) continue;
            try {
                run->MoveTo(run->Elapsed += seconds);
            } catch (const std::exception& error) {
                // An exception in a member comes up through its sequence, so the whole sequence
                // ends while other runs go on.
                run->Over = true;
                Log::Exception(error);
            }
        }
        std::erase_if(Runs, [](const auto& run) { return !run->IsActive(); });
    }
};

Tween Tween::Start(Mortal& owner, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.run = std::make_shared<Run>(Run{.Owner = &owner, .Length = seconds, .Begin = std::move(begin)});
    Runner::Current().Runs.push_back(tween.run);
    return tween;
}

Tween Tween::Sequence(Mortal& owner) {
    return Start(owner, 0, nullptr);
}

void Tween::KillAll(const Mortal& owner) {
    for (const auto& run : Runner::Current().Runs) {
        if (run->Owner.Get() == &owner) run->Over = true;
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (run) run->Ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (run) run->Delay = seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (IsActive()) run->Completion = std::move(action);
    return *this;
}

Tween Tween::Insert(float atSeconds, const Tween& member) const {
    if (!IsActive() || !member.IsActive()) return *this;
    member.run->IsMember = true;
    member.run->Sequence = run;
    // Must precede the two steps below, which use the new delay. A member with delay 0.2 and
    // length 0.5 inserted at 1 starts at 1.2 and makes the sequence at least 1.7 long.
    member.run->Delay += atSeconds;
    run->Length = std::max(run->Length, member.run->Delay + member.run->Length);
    // In order of their starts, so that after a long frame each begins from where the one before has ended.
    const auto later = std::ranges::upper_bound(run->Members, member.run->Delay, {}, &Run::Delay);
    run->Members.insert(later, member.run);
    return *this;
}

Tween Tween::Append(const Tween& member) const {
    return Insert(run ? run->Length : 0, member);
}

Tween Tween::AppendInterval(float seconds) const {
    if (run) run->Length += seconds;
    return *this;
}

bool Tween::IsActive() const {
    return run && run->IsActive();
}

void Tween::Kill() const {
    if (run) run->Over = true;
}

void Tween::Complete() const {
    // The completion action may well overwrite this handle.
    if (const auto held = run) held->MoveTo(std::numeric_limits<float>::infinity());
}

} // namespace Quorin

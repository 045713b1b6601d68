#pragma once

#include <functional>
#include <string>

#include "battle/Forward.h"
#include "engine/scene/Behaviour.h"

// Skeletons that play their animation "default" on a unit, on a cell or over the screen. Each is added to an empty
// node.

namespace Quorin {

class SkeletonView;

/// An effect on a unit. It stays until its creator destroys it.
class MapEffect : public Behaviour {
public:
    SkeletonView* SkAni = nullptr;
    bool Loop = false;
    /// Runs when the skeleton has arrived, just before it plays.
    std::function<void(MapEffect&)> AfterCreat;

    const std::string& AniID() const { return aniID; }
    /// An empty key is ignored, and a key without a skeleton shows nothing.
    void SetAniID(const std::string& key);

private:
    std::string aniID;
};

/// Loops on the owner of a buff that has an animation of its own.
class BuffEffect final : public MapEffect {
public:
    Quorin::Buff* Buff() const { return buff; }
    void SetBuff(Quorin::Buff* value);

private:
    Quorin::Buff* buff = nullptr;
};

/// Announces a buff with its picture, in the one animation that all share.
class BuffStartEffect final : public Behaviour {
public:
    Quorin::Buff* Buff = nullptr;

    /// A buff without a picture completes at once.
    void StartAni(std::function<void(Quorin::Buff*)> onComplete);
};

/// Destroys itself when it has played.
class FullScreenEffect final : public Behaviour {
public:
    const std::string& AniRes() const { return aniRes; }
    void SetAniRes(const std::string& key);

private:
    std::string aniRes;
};

namespace ShowSmoke {
/// A puff on a cell of the stage. `onAppear` runs at the moment when it hides the cell.
void ShowSmokeOnGrid(int x, int y, std::function<void()> onAppear);
} // namespace ShowSmoke

} // namespace Quorin

#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

// Small behaviours that do one thing for the node they are put on.
namespace Quorin {

/// Hides its node when anything is pressed while the pointer is outside it.
class ClickClose final : public Behaviour {
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

    std::int64_t shownInFrame = 0;
};

/// Keeps the image of its node beside another node, as the cap at the end of a bar.
class UIFollower final : public Behaviour {
public:
    Weak<Node> FollowWith;
    /// True for the right side.
    bool AnchorLeftOrRight = true;
    /// Whether the image shows: the owner sets it while the bar is neither empty nor full.
    bool ismaxmin = false;

private:
    void OnUpdate(float deltaTime) override;
};

/// Draws its node just above its parent.
class SpriteText final : public Behaviour {
    void OnStart() override;
};

} // namespace Quorin

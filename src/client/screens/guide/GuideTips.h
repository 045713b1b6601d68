#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/map/Cell.h"
#include "engine/scene/Behaviour.h"

// The tutorial's ways of pointing. Both follow their targets, which slide into place and move with the window's shape.

namespace Quorin {

class Hole;

/// Where something is on the screen now; none once it is gone.
using ScreenSpot = std::function<std::optional<Vector2>()>;

ScreenSpot SpotOf(Node& node);
ScreenSpot SpotOf(Cell cell);

/// Rests on a spot, or travels from one to another.
class GuidePointer final : public Behaviour {
public:
    static GuidePointer& On(const Node& tip);

    /// Optional. It is mirrored near the screen's edges, so that it stays in sight.
    Node* Hand = nullptr;
    /// Of the way, as its clip sets it.
    float Progress = 0;

    void Show(ScreenSpot start, ScreenSpot goal = {});
    Vector2 Start() const;
    Vector2 Goal() const;

private:
    void OnLateUpdate(float) override { Follow(); }
    void Follow() const;

    ScreenSpot from, to;
};

/// Darkens all but the rectangle that holds its targets.
class GuideSpotlight final : public Behaviour {
public:
    Hole* Window = nullptr;
    std::vector<Weak<Node>> Targets;

private:
    void OnLateUpdate(float) override;
};

/// Keeps a control of the tutorial off what a spotlight lights: in its place unless the light reaches it, then at its
/// place aside if that is clear of the lights and of what else it must not cover, and only then just below the light.
class OutOfTheLight final : public Behaviour {
public:
    /// The spotlights' tips.
    std::vector<Node*> Lights;
    /// Shown beside it at times, and never to be covered.
    std::vector<Node*> Clear;
    /// Anchored as at home.
    Vector2 Aside;

private:
    void OnStart() override;
    void OnLateUpdate(float) override;
    bool IsClear() const;

    Vector2 home;
};

} // namespace Quorin

#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

enum class ScrollAxes { Vertical, Horizontal, Both };

/// Moves a child that is larger than its node, by wheel and by drag. Unless layout gives the node another size, it is
/// as large as that content.
class ScrollView final : public Behaviour, public IDragHandler, public IWheelHandler {
public:
    /// Anchors `content` at the top left. Across the scrolling direction it stretches it, unless its size is fixed.
    ScrollView(Node& content, ScrollAxes axes);

    Event<> Scrolled;
    /// Glides on after a drag. A pager that does its own gliding switches this and the wheel off.
    bool Inertia = true;
    bool FollowsWheel = true;
    /// A child of the view's node, kept at the right edge (or the bottom one) to show what part is in view.
    Weak<Node> Thumb;

    Node& Content() const { return *content; }

    /// (0, 1) shows the top left corner of the content, and (1, 0) the bottom right one.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    /// Moves no further than it takes to show that descendant of the content.
    void ScrollTo(const Node& item);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnLateUpdate(float deltaTime) override;
    void OnDisable() override;
    std::optional<Vector2> ContentSize(float maxWidth) override;

private:
    /// How far the content has moved to the left and upwards, and how far it can.
    Vector2 Travel() const;
    Vector2 Range() const;
    void MoveTo(Vector2 travel);
    void PlaceThumb();

    Weak<Node> content;
    ScrollAxes axes;
    bool dragging = false;
    Vector2 dragged;
    Vector2 velocity;
};

} // namespace Quorin

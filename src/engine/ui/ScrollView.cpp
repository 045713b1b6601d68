/*
 * Scrolls content inside its node by way of travel, which grows as the content moves left and up,
 * so both axes run from 0 to Range. Drag, wheel, glide, ScrollTo and SetNormalizedPosition all end
 * in MoveTo, which clamps, moves the content and raises Scrolled. OnDrag gathers steps that
 * OnLateUpdate turns into a velocity once a frame; after the drag that velocity drives the glide.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Quorin {
namespace {

/// Turns the content's position into travel, and back.
constexpr Vector2 Flip{-1, 1};
constexpr float WheelNotch = 110;
/// A glide loses all but 1/e of its speed in the inverse of this, in seconds.
constexpr float Friction = 5;
constexpr float SlowestGlide = 10;
constexpr float ShortestThumb = 40;

} // namespace

ScrollView::ScrollView(Node& content, ScrollAxes axes) : content(&content), axes(axes) {
    const bool stretchX = axes == ScrollAxes::Vertical && !content.GetSizing().Width;
    const bool stretchY = axes == ScrollAxes::Horizontal && !content.GetSizing().Height;
    content.SetAnchors({0, stretchY ? 0.0f : 1.0f}, {stretchX ? 1.0f : 0.0f, 1});
    content.SetPivot(Anchor::TopLeft);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 fraction = Rect{{}, Range()}.FractionOf(Travel());
    return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    velocity = {};
    MoveTo(Range() * Vector2{position.x, 1 - position.y});
}

void ScrollView::ScrollTo(const Node& item) {
    const Rect view = GetNode().LocalRect();
    const Rect area = (GetNode().LocalToWorld().Inverse() * item.LocalToWorld()).Bounds(item.LocalRect());
    // With the view at 0 to 100 and an item at 120 to 150, x shifts by -50, which Flip makes 50 of
    // travel. An item already in view gives 0, and one larger than the view lines up its left or
    // top edge with the view's.
    const Vector2 shift{std::max(view.Min.x - area.Min.x, std::min(0.0f, view.Max.x - area.Max.x)),
                        std::min(view.Max.y - area.Max.y, std::max(0.0f, view.Min.y - area.Min.y))};
    velocity = {};
    MoveTo(Travel() + shift * Flip);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = dragged = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 step = GetNode().LocalToScreen().Inverse().Direction(event.Delta) * Flip;
    dragged += step;
    MoveTo(Travel() + step);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!Inertia) velocity = {};
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!FollowsWheel) return;
    // A horizontal view also takes the vertical wheel: a y of -1 gives 110 of travel.
    const Vector2 notches = axes == ScrollAxes::Horizontal ? Vector2{event.Delta.x - event.Delta.y, 0}
                                                           : Vector2{event.Delta.x, -event.Delta.y};
    velocity = {};
    MoveTo(Travel() + notches * WheelNotch);
}

void ScrollView::OnLateUpdate(float deltaTime) {
    if (dragging) {
        // Emptying dragged each frame lets a pointer held still bring the velocity down before
        // release. From rest, a step of 10 in 0.01 s is 1000 per second, of which 0.4 counts: 400.
        if (deltaTime > 0) velocity = Lerp(velocity, std::exchange(dragged, {}) / deltaTime, 0.4f);
    } else {
        // The exponential makes the slowing the same at any frame rate.
        velocity = velocity.Length() < SlowestGlide ? Vector2{} : velocity * std::exp(-Friction * deltaTime);
        MoveTo(Travel() + velocity * deltaTime); // Also pulls content that has shrunk back into view.
    }
    if (Thumb) PlaceThumb();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

std::optional<Vector2> ScrollView::ContentSize(float maxWidth) {
    const Vector2 size = content->PreferredSize(axes == ScrollAxes::Vertical ? maxWidth : Unbounded);
    return Vector2{std::min(size.x, maxWidth), size.y};
}

Vector2 ScrollView::Travel() const {
    return content->AnchoredPosition() * Flip;
}

Vector2 ScrollView::Range() const {
    const Vector2 excess = content->Size() * content->Scale() - GetNode().Size();
    return {axes == ScrollAxes::Vertical ? 0 : std::max(0.0f, excess.x),
            axes == ScrollAxes::Horizontal ? 0 : std::max(0.0f, excess.y)};
}

void ScrollView::MoveTo(Vector2 travel) {
    const Vector2 range = Range();
    // A NaN fails the comparison too and becomes 0.
    for (const int axis : {0, 1}) travel[axis] = travel[axis] > 0 ? std::min(travel[axis], range[axis]) : 0;
    // OnLateUpdate comes here each frame without a drag, so Scrolled must not fire when nothing
    // moved.
    if (travel == Travel()) return;
    content->SetAnchoredPosition(travel * Flip);
    Scrolled();
}

void ScrollView::PlaceThumb() {
    const int axis = axes == ScrollAxes::Horizontal ? 0 : 1;
    const float range = Range()[axis];
    Thumb->SetActive(range >= 1);
    if (range < 1) return;

    const float view = GetNode().Size()[axis];
    // For a view of 400 and content of 800, range is 400 and the thumb is 400 * 400 / 800 = 200
    // long; at a travel of 200 it sits 200 * 200 / 400 = 100 along.
    const float length = std::max(ShortestThumb, view * view / (view + range));
    const float distance = (view - length) * Travel()[axis] / range;
    const Vector2 corner = axis == 0 ? Anchor::BottomLeft : Anchor::TopRight;
    Thumb->SetAnchor(corner);
    Thumb->SetPivot(corner);
    axis == 0 ? Thumb->SetWidth(length) : Thumb->SetHeight(length);
    Thumb->SetAnchoredPosition(axis == 0 ? Vector2{distance, 0} : Vector2{0, -distance});
}

} // namespace Quorin

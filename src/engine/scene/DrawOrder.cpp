/*
 * Flattens the node tree into a list of graphics with their inherited state, which is painted
 * forwards and searched backwards for the pointer. Collect has to run first, and again once the
 * scene changes, since the items hold plain pointers to graphics. Visit takes the state by value,
 * so what a node changes reaches its descendants but not its siblings.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/render/Painter.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace Quorin {

void DrawOrder::Collect(Scene& scene) {
    scene.Root().EnsureLayout();
    screen = {{}, scene.ScreenSize()};
    items.clear();
    Visit(scene.Root(),
          {.Transform = scene.GetCamera().WorldToScreen(), .Clip = {screen}, .Layer = std::numeric_limits<int>::min()});

    // Pointers are taken only now that `items` is complete, because growing it could move its
    // elements.
    sorted.clear();
    for (const Item& item : items) sorted.push_back(&item);
    // Stable, so graphics of equal layer and order stay in tree order: a node's own before its
    // children's, and earlier children before later ones.
    std::ranges::stable_sort(sorted, {},
                             [](const Item* item) { return std::pair(item->State.Layer, item->State.Order); });
}

void DrawOrder::Visit(const Node& node, Inherited state) {
    if (node.canvas && !node.canvas->IsEnabled()) return;
    // Starts afresh: transform, tint, order, clipping and flags from the ancestors do not reach a
    // screen canvas.
    if (node.canvas && node.canvas->IsOnScreen()) state = {.Clip = {screen}, .Layer = node.canvas->Order()};

    // Uses the parent's transform, before this node's own is applied. Kept apart from Transform,
    // the nudge shifts what Draw paints but not where the pointer hits.
    state.Nudge += state.Transform.Direction(node.Nudge);
    state.Transform = state.Transform * node.LocalToParent();
    state.Tint = state.Tint * node.Tint;
    state.Order = node.SortingOrder.value_or(state.Order);
    state.Grey |= node.Grey;
    state.CatchesPointer &= node.CatchesPointer;
    state.Still |= node.Still;

    const Rect area = Rect::At(-node.size * node.pivot, node.size);
    if (node.Clipping == Clipping::Outside) state.Clip.Hole = state.Transform.Bounds(area);
    if (node.Clipping == Clipping::Inside) {
        state.Clip.Inside = state.Clip.Inside.Intersection(state.Transform.Bounds(area));
        // Leaves out the whole subtree, not just this node's graphics.
        if (state.Clip.Inside.Empty()) return;
    }

    for (Graphic* graphic : node.graphics) {
        if (!graphic->IsActiveAndEnabled()) continue;
        items.push_back({graphic, area, state});
        items.back().State.CatchesPointer &= node.inPixels && graphic->CatchesPointer;
        items.back().State.OnCanvas = node.inPixels;
    }
    for (const auto& child : node.children)
        if (child->active) Visit(*child, state);
}

void DrawOrder::Draw(DrawList& list) const {
    bool stillSoFar = true;
    for (const Item* item : sorted) {
        const Inherited& state = item->State;
        // The still batches end before the first other graphic that draws anything: one that draws nothing, such as
        // a figure without a skeleton, leaves them going on.
        const std::size_t verticesBefore = list.Vertices.size();
        const bool endsStill = stillSoFar && !state.Still;
        // Counted before this graphic draws, and counted again at the next one that is not still
        // if this one adds no vertices.
        if (endsStill) list.StillBatches = static_cast<int>(list.Batches.size());
        Graphic& graphic = *item->Graphic;
        if (state.Tint.a <= 0 || state.Transform.Determinant() == 0) continue;

        Painter painter(list, state.Clip);
        painter.Transform = state.Transform;
        painter.Transform.Origin += state.Nudge;
        painter.UnitsPerPixel = graphic.GetNode().UnitsPerPixel();
        painter.Tint = state.Tint;
        painter.Flash = graphic.Flash;
        painter.Grey = state.Grey || graphic.Grey;
        painter.Additive = graphic.Additive;
        Guarded([&] { graphic.Draw(painter, item->Area); });
        if (endsStill && list.Vertices.size() != verticesBefore) stillSoFar = false;
    }
    if (stillSoFar) list.StillBatches = static_cast<int>(list.Batches.size());
}

Graphic* DrawOrder::GraphicAt(Vector2 screenPoint, const Node* within) const {
    for (const Item* item : sorted | std::views::reverse) {
        const Inherited& state = item->State;
        // The determinant is tested before the inverse is taken, as a transform flattened to zero
        // has none.
        if (!state.CatchesPointer || !state.Clip.Contains(screenPoint) || state.Transform.Determinant() == 0) continue;
        if (within && !item->Graphic->GetNode().IsWithin(*within)) continue;
        if (item->Graphic->IsHit(state.Transform.Inverse()(screenPoint), item->Area)) return item->Graphic;
    }
    return nullptr;
}

Graphic* DrawOrder::SeenAt(Vector2 screenPoint) const {
    for (const Item* item : sorted | std::views::reverse) {
        const Inherited& state = item->State;
        // Both alphas count: a tint of 0.8 on a colour of 0.6 gives 0.48, which is passed over for
        // whatever lies behind.
        if (!state.OnCanvas || state.Tint.a * item->Graphic->Color.a < 0.5f || !state.Clip.Contains(screenPoint) ||
            state.Transform.Determinant() == 0)
            continue;
        if (item->Graphic->IsHit(state.Transform.Inverse()(screenPoint), item->Area)) return item->Graphic;
    }
    return nullptr;
}

} // namespace Quorin

/*
 * Sizes and places the nodes of the scene tree. PlaceByAnchors settles a node's own rectangle and
 * passes it to Resize, which arranges the children in the flow, recurses into them, and sends the
 * other active ones back through PlaceByAnchors. Arrange serves two passes: without `fill` it
 * tells MeasureContent how much room the content wants, with `fill` it shares out the room there
 * is. Widths are settled before the heights that depend on them.
 */
#include "engine/scene/Layouter.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Quorin {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr std::size_t MeasurementsKept = 6;

Alignment AlignmentAlong(const Arrangement& rules, int axis) {
    return axis == X ? rules.AlignX : rules.AlignY;
}

float Bounded(const Sizing& sizing, int axis, float length) {
    return std::max(sizing.Min[axis], std::min(length, sizing.Max[axis]));
}

} // namespace

Vector2 Layouter::Measure(Node& node, float maxWidth) {
    const Sizing& sizing = node.sizing;
    if (sizing.Width && sizing.Height) return {*sizing.Width, *sizing.Height};
    // A fixed width takes the place of `maxWidth`, so that a fitted height suits that width.
    const Vector2 content = MeasureContent(node, sizing.Width.value_or(Bounded(sizing, X, maxWidth)));
    return {sizing.Width.value_or(Bounded(sizing, X, content.x)),
            sizing.Height.value_or(Bounded(sizing, Y, content.y))};
}

Vector2 Layouter::MeasureContent(Node& node, float maxWidth) {
    for (const Node::Measurement& known : node.measurements)
        if (known.MaxWidth == maxWidth) return known.Size;

    Vector2 size;
    if (node.arrangement.Flow != Flow::None) {
        const Vector2 padding = node.arrangement.Padding.Total();
        // Corners count from inside the padding, so the furthest edge of a cell is the content's
        // size before the padding is added.
        for (const Cell& cell : Arrange(node, {std::max(0.0f, maxWidth - padding.x), Unbounded}, false))
            for (const int axis : {X, Y}) size[axis] = std::max(size[axis], cell.Corner[axis] + cell.Size[axis]);
        size += padding;
    } else {
        for (const auto& behaviour : node.behaviours)
            if (const auto wanted = behaviour->ContentSize(maxWidth))
                size = {std::max(size.x, wanted->x), std::max(size.y, wanted->y)};
    }

    if (node.measurements.size() == MeasurementsKept) node.measurements.clear();
    node.measurements.push_back({maxWidth, size});
    return size;
}

float Layouter::HeightAt(Node& node, float width) {
    return node.sizing.Height ? *node.sizing.Height : Bounded(node.sizing, Y, MeasureContent(node, width).y);
}

void Layouter::PlaceByAnchors(Node& node) {
    const Vector2 parentSize = node.parent ? node.parent->size : Vector2{};
    const Vector2 span = node.anchors.Size();
    // Between two different anchors the fixed size is added to their distance: in a parent 800
    // wide, anchors at 0.25 and 0.75 with a Width of -20 give 0.5 * 800 - 20 = 380.
    const auto stretched = [&](int axis) {
        return std::max(0.0f, span[axis] * parentSize[axis] + node.sizing.Along(axis).value_or(0));
    };
    const float width = span.x != 0 ? stretched(X) : Measure(node, Unbounded).x;
    const float height = span.y != 0 ? stretched(Y) : HeightAt(node, width);
    if (node.parent) node.place = parentSize * (node.anchors.PointAt(node.pivot) - node.parent->pivot);
    Resize(node, {width, height});
}

void Layouter::Resize(Node& node, Vector2 size) {
    // Invalidating a node marks its active ancestors too, so if this one is not due and keeps its
    // size, the layout of everything active below it still holds.
    if (!node.layoutDue && node.size == size) return;
    node.layoutDue = false;
    // Stored before the children are visited, because PlaceByAnchors reads its parent's size.
    node.size = size;

    if (node.arrangement.Flow != Flow::None) {
        const Rect inner = Rect::At(-size * node.pivot, size).Inset(node.arrangement.Padding);
        for (const Cell& cell : Arrange(node, {std::max(0.0f, inner.Width()), std::max(0.0f, inner.Height())}, true)) {
            // Cells count down from the top and nodes count up: with the inner top at 50, a corner
            // at 10 and a height of 20, the bottom is 50 - 10 - 20 = 20.
            const Vector2 bottomLeft{inner.Min.x + cell.Corner.x, inner.Max.y - cell.Corner.y - cell.Size.y};
            cell.Child->place = bottomLeft + cell.Size * cell.Child->pivot;
            Resize(*cell.Child, cell.Size);
        }
    }
    for (const auto& child : node.children) {
        // An inactive child is not laid out here. The flag makes EnsureLayout do it against the
        // parent's new size if someone reads the child.
        if (!child->active)
            child->layoutDue = true;
        else if (!child->IsInFlow())
            PlaceByAnchors(*child);
    }
}

std::vector<Layouter::Cell> Layouter::Arrange(const Node& node, Vector2 room, bool fill) {
    std::vector<Cell> cells;
    for (const auto& child : node.children)
        if (child->active && !child->sizing.Floating) cells.push_back({child.get(), {}, Measure(*child, room.x)});
    // ArrangeLine and ArrangeGrid rely on there being at least one cell.
    if (cells.empty()) return cells;

    const Arrangement& rules = node.arrangement;
    if (rules.Flow == Flow::Row || rules.Flow == Flow::Column) {
        ArrangeLine(rules, cells, room, fill);
    } else if (rules.Flow == Flow::Grid) {
        ArrangeGrid(rules, cells, room, fill);
    } else if (fill) {
        // X goes first: stretching the width sets the height anew, and Y then aligns that height.
        for (Cell& cell : cells)
            for (const int axis : {X, Y}) AlignInRoom(cell, axis, room[axis], AlignmentAlong(rules, axis));
    }
    return cells;
}

void Layouter::ArrangeLine(const Arrangement& rules, std::vector<Cell>& cells, Vector2 room, bool fill) {
    const int along = rules.Flow == Flow::Row ? X : Y;
    float gap = rules.Gap[along];
    const auto spare = [&] {
        float left = room[along] - gap * static_cast<float>(cells.size() - 1);
        for (const Cell& cell : cells) left -= cell.Size[along];
        return left;
    };

    // Widths are settled before heights, which depend on them wherever text wraps.
    if (along == Y && fill)
        for (Cell& cell : cells) AlignInRoom(cell, X, room.x, rules.AlignX);

    float shares = 0;
    for (const Cell& cell : cells) shares += cell.Child->sizing.Grow;
    // Growing children give up their own size first, so that spare() counts just the others and
    // the gaps. In a room of 300 with gaps of 10, one fixed 100 and Grow values of 1 and 3, 180 is
    // left, shared as 45 and 135. While measuring, this happens only if the line is too long.
    if (shares > 0 && (fill || spare() < 0)) {
        for (Cell& cell : cells)
            if (cell.Child->sizing.Grow > 0) cell.Size[along] = 0;
        const float share = std::max(0.0f, spare()) / shares;
        for (Cell& cell : cells) {
            const Sizing& sizing = cell.Child->sizing;
            if (sizing.Grow <= 0) continue;
            cell.Size[along] = Bounded(sizing, along, share * sizing.Grow);
            if (along == X) cell.Size.y = HeightAt(*cell.Child, cell.Size.x);
        }
    }
    if (along == X && spare() < -0.01f) NarrowToFit(cells, -spare());
    if (along == X && fill)
        for (Cell& cell : cells) AlignInRoom(cell, Y, room.y, rules.AlignY);

    const Alignment alignment = AlignmentAlong(rules, along);
    float cursor = fill ? spare() * ShareBefore(alignment) : 0;
    // Stretch starts at 0 and puts the spare room into the gaps: three children of 60 with gaps of
    // 10 in a room of 300 leave 100, so each gap becomes 60.
    if (fill && alignment == Alignment::Stretch && cells.size() > 1)
        gap += std::max(0.0f, spare()) / static_cast<float>(cells.size() - 1);
    for (Cell& cell : cells) {
        cell.Corner[along] = cursor;
        cursor += cell.Size[along] + gap;
    }
}

/// In a row that is too long, the widest child without a fixed width gives way, as far as its content can wrap.
void Layouter::NarrowToFit(std::vector<Cell>& cells, float excess) {
    Cell& widest = *std::ranges::max_element(
        cells, {}, [](const Cell& cell) { return cell.Child->sizing.Width ? 0 : cell.Size.x; });
    // With an excess of 50, a child of 250 is measured again at 200. One no wider than the excess
    // stays as it is, since no width would be left.
    if (widest.Size.x > excess) widest.Size = Measure(*widest.Child, widest.Size.x - excess);
}

void Layouter::ArrangeGrid(const Arrangement& rules, std::vector<Cell>& cells, Vector2 room, bool fill) {
    Vector2 cellSize;
    for (const Cell& cell : cells) cellSize = {std::max(cellSize.x, cell.Size.x), std::max(cellSize.y, cell.Size.y)};
    const Vector2 pitch = cellSize + rules.Gap;

    const int count = static_cast<int>(cells.size());
    int columns = rules.Columns;
    if (columns <= 0) {
        // n columns take n * pitch less one gap, so a gap is added to the room: (320 + 10) / 110
        // gives 3. The small addend absorbs rounding. An unbounded room or a pitch of zero is not
        // finite, and puts all children in one row.
        const float fitting = (room.x + rules.Gap.x) / pitch.x + 0.001f;
        columns = std::isfinite(fitting) ? std::max(1, static_cast<int>(std::min(fitting, 1e6f))) : count;
    }
    const Vector2 used{static_cast<float>(std::min(columns, count)), static_cast<float>((count - 1) / columns + 1)};
    // Without `fill` the room's height is infinite, and infinity times a share of 0 would be NaN.
    const Vector2 spare = fill ? room - (pitch * used - rules.Gap) : Vector2{};
    const Vector2 origin = spare * Vector2{ShareBefore(rules.AlignX), ShareBefore(rules.AlignY)};

    for (int i = 0; Cell & cell : cells) {
        cell.Corner = origin + pitch * Vector2{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        if (fill)
            for (const int axis : {X, Y}) AlignInRoom(cell, axis, cellSize[axis], Alignment::Center);
        else
            cell.Size = cellSize;
        ++i;
    }
}

void Layouter::AlignInRoom(Cell& cell, int axis, float room, Alignment alignment) {
    const Sizing& sizing = cell.Child->sizing;
    alignment = sizing.AlignSelf.value_or(alignment);
    if (alignment == Alignment::Stretch && !sizing.Along(axis)) {
        cell.Size[axis] = Bounded(sizing, axis, room);
        if (axis == X) cell.Size.y = HeightAt(*cell.Child, cell.Size.x);
    }
    // Added to the corner, as a grid has already set one. A stretched child held back by a fixed
    // size or by Max is centred: 200 in a room of 300 moves by 50.
    cell.Corner[axis] += (room - cell.Size[axis]) * (alignment == Alignment::Stretch ? 0.5f : ShareBefore(alignment));
}

} // namespace Quorin

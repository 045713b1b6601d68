#pragma once

#include <vector>

#include "engine/scene/Layout.h"

namespace Quorin {

class Node;

/// Works out sizes from the leaves up and places from the top down, visiting only what has changed.
class Layouter {
public:
    static Vector2 Measure(Node& node, float maxWidth);
    /// Lays out a node that no flow places, and everything below it.
    static void PlaceByAnchors(Node& node);

private:
    /// A child's share of its parent, in reading order: from the top left corner inside the padding, y running down.
    struct Cell {
        Node* Child;
        Vector2 Corner;
        Vector2 Size;
    };

    static Vector2 MeasureContent(Node& node, float maxWidth);
    static float HeightAt(Node& node, float width);
    static void Resize(Node& node, Vector2 size);

    /// With `fill` the children share out `room`; without it they take what they need, and only its width counts.
    static std::vector<Cell> Arrange(const Node& node, Vector2 room, bool fill);
    static void ArrangeLine(const Arrangement& rules, std::vector<Cell>& cells, Vector2 room, bool fill);
    static void ArrangeGrid(const Arrangement& rules, std::vector<Cell>& cells, Vector2 room, bool fill);
    static void NarrowToFit(std::vector<Cell>& cells, float excess);
    static void AlignInRoom(Cell& cell, int axis, float room, Alignment alignment);
};

} // namespace Quorin

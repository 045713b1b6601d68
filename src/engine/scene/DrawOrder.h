#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Quorin {

class Graphic;
class Node;
class Scene;

/// The scene's graphics from back to front, with all that they inherit from their ancestors. Drawing and pointing
/// both go by it, so what seems to be on top is what the pointer hits. Valid until the scene changes.
class DrawOrder {
public:
    void Collect(Scene& scene);
    void Draw(DrawList& list) const;
    /// The foremost graphic on a canvas that catches the pointer there, optionally only below `within`.
    Graphic* GraphicAt(Vector2 screenPoint, const Node* within = nullptr) const;
    /// The foremost graphic on a canvas that is seen there, at least half opaque, whether it catches the pointer or
    /// not.
    Graphic* SeenAt(Vector2 screenPoint) const;

private:
    struct Inherited {
        Affine Transform;
        /// The sum of all nudges, in screen pixels.
        Vector2 Nudge;
        Color Tint;
        ClipRegion Clip;
        /// The world comes first, then the screen canvases by their order.
        int Layer = 0;
        int Order = 0;
        bool Grey = false;
        bool CatchesPointer = true;
        bool Still = false;
        bool OnCanvas = false;
    };
    struct Item {
        Quorin::Graphic* Graphic;
        Rect Area;
        Inherited State;
    };

    void Visit(const Node& node, Inherited state);

    Rect screen;
    std::vector<Item> items;
    std::vector<const Item*> sorted;
};

} // namespace Quorin

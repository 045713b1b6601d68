#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace Quorin {

class Graphic;
class Node;
class Text;

/// Each starts a tween that is owned by what it changes.
namespace Tweens {

Tween Move(Node& node, Vector2 position, float seconds);
Tween MoveX(Node& node, float x, float seconds);
Tween MoveY(Node& node, float y, float seconds);
/// Goes there in arcs that rise `height` above the straight line.
Tween Jump(Node& node, Vector2 worldPosition, float height, int jumps, float seconds);

/// By the shortest way.
Tween Rotate(Node& node, float degrees, float seconds);
Tween Scale(Node& node, Vector2 scale, float seconds);

/// The node with all its descendants.
Tween Fade(Node& node, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);

/// Reveals `content` at an even pace. The whole of it is laid out from the start, so no word jumps to the next line.
Tween Type(Text& text, std::string content, float seconds);

Tween Value(Mortal& owner, float from, float to, float seconds, std::function<void(float)> set);

} // namespace Tweens
} // namespace Quorin

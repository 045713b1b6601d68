/*
 * Builds the usual tweens on Tween::Start. All but Jump go through Change, which reads the start
 * with a getter when the tween first moves and then passes blended values to a setter. Targets are
 * captured by reference, which holds because each target is also the tween's owner and the tween
 * stops with it.
 */
#include "engine/animation/Tweens.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace Quorin::Tweens {
namespace {

template <class Target, class T, class Get, class Set>
Tween Change(Target& target, Get get, Set set, T to, float seconds) {
    return Tween::Start(target, seconds, [&target, get, set, to] {
        // The outer function runs once and fixes `from`; the one it returns runs at each step.
        return [&target, set, to, from = T(std::invoke(get, target))](float progress) {
            // Exactly `to` at the end, which the sum of a start and a difference need not be.
            std::invoke(set, target, progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}

// Reads the position afresh at each step and changes one axis, so MoveX and MoveY can run on a
// node together.
Tween MoveAlong(Node& node, int axis, float to, float seconds) {
    const auto get = [axis](Node& target) { return target.Position()[axis]; };
    const auto set = [axis](Node& target, float value) {
        Vector2 position = target.Position();
        position[axis] = value;
        target.SetPosition(position);
    };
    return Change(node, get, set, to, seconds);
}

} // namespace

Tween Move(Node& node, Vector2 position, float seconds) {
    return Change(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveX(Node& node, float x, float seconds) {
    return MoveAlong(node, 0, x, seconds);
}

Tween MoveY(Node& node, float y, float seconds) {
    return MoveAlong(node, 1, y, seconds);
}

Tween Jump(Node& node, Vector2 worldPosition, float height, int jumps, float seconds) {
    return Tween::Start(node, seconds, [=, &node] {
        return [=, &node, from = node.WorldPosition()](float progress) {
            // The fraction of the current jump. The lift 4 * arc * (1 - arc) is 0 at both ends and
            // 1 halfway: with two jumps, progress 0.25 gives arc 0.5 and the full height. At
            // progress 1 the arc is 0, so the node lands on its target.
            const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
            node.SetWorldPosition(Lerp(from, worldPosition, progress) + Vector2{0, 4 * height * arc * (1 - arc)});
        };
    });
}

Tween Rotate(Node& node, float degrees, float seconds) {
    // Picks the start that faces as the node does but lies within half a turn of the goal. From
    // 350 to 10 the remainder of -340 is 20, so the turn runs from -10 to 10 and not back through
    // 340 degrees.
    const auto nearestStart = [degrees](Node& target) {
        return degrees - std::remainder(degrees - target.Rotation(), 360.0f);
    };
    return Change(node, nearestStart, &Node::SetRotation, degrees, seconds);
}

Tween Scale(Node& node, Vector2 scale, float seconds) {
    return Change(
        node, &Node::Scale, [](Node& target, Vector2 value) { target.SetScale(value); }, scale, seconds);
}

Tween Fade(Node& node, float alpha, float seconds) {
    const auto get = [](Node& target) { return target.Tint.a; };
    const auto set = [](Node& target, float value) { target.Tint.a = value; };
    return Change(node, get, set, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [](Graphic& target) { return target.Color.a; };
    const auto set = [](Graphic& target, float value) { target.Color.a = value; };
    return Change(graphic, get, set, alpha, seconds);
}

Tween Type(Text& text, std::string content, float seconds) {
    text.SetText(std::move(content));
    text.SetVisibleCharacters(0);
    const auto reveal = [&text](float progress) {
        // Rounds down, so a character appears only once its full share of time has passed: 10
        // characters at 0.55 show 5.
        const auto count = static_cast<int>(progress * static_cast<float>(text.CharacterCount()));
        text.SetVisibleCharacters(progress < 1 ? std::optional(count) : std::nullopt);
    };
    // Linear, in place of the default ease, so that characters appear at an even pace.
    return Value(text, 0, 1, seconds, reveal).SetEase(Ease::Linear);
}

// The owner only decides how long the tween lives; the getter and setter ignore it. Whatever `set`
// refers to must last as long as the owner.
Tween Value(Mortal& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Change(
        owner, [from](Mortal&) { return from; }, [set](Mortal&, float value) { set(value); }, to, seconds);
}

} // namespace Quorin::Tweens

/*
 * Moves the tutorial's pointers, spotlights and controls so that they stay right while their
 * targets move. Positions are not stored but asked for again in late updates: a pointer calls its
 * ScreenSpot functions, and a spotlight measures its targets. OutOfTheLight reads the windows that
 * the spotlights have set and moves its own node away from them.
 */
#include "client/screens/guide/GuideTips.h"

#include <algorithm>

#include "client/battle/stage/BattleStage.h"
#include "client/screens/guide/HoleImageSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

// Strict comparisons, so rectangles that merely touch along an edge do not meet.
bool Meet(const Rect& one, const Rect& other) {
    return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
}

} // namespace

ScreenSpot SpotOf(Node& node) {
    // Holds the node weakly, so the spot can outlive it and then yields none.
    return
        [target = Weak<Node>(&node)] { return target ? std::optional(target->ScreenRect().Center()) : std::nullopt; };
}

ScreenSpot SpotOf(Cell cell) {
    return [cell] { return BattleStage::Instance().GetGridScreenCenterPos(cell.X, cell.Y); };
}

GuidePointer& GuidePointer::On(const Node& tip) {
    return *tip.Get<GuidePointer>();
}

void GuidePointer::Show(ScreenSpot start, ScreenSpot goal) {
    from = std::move(start);
    // Without a goal both ends are the same spot, and the pointer rests there whatever Progress
    // says. This relies on `from` being set first.
    to = goal ? std::move(goal) : from;
    GetNode().SetActive(true);
    Follow();
}

Vector2 GuidePointer::Start() const {
    // A target that is gone is replaced by the pointer's own position, so the pointer does not
    // jump to the origin.
    return from().value_or(GetNode().WorldPosition());
}

Vector2 GuidePointer::Goal() const {
    return to().value_or(GetNode().WorldPosition());
}

void GuidePointer::Follow() const {
    if (!from) return;
    const Vector2 start = Start();
    GetNode().SetWorldPosition(start + (Goal() - start) * Progress);
    if (!Hand) return;
    const float reach = 150 * GetNode().WorldScale().y;
    // Mirrors the hand where it would leave the screen. At scale 1 on a screen 1920 wide, a start
    // at x 1800 gives 1950 and flips it sideways; a start at y 100 is below 150 and flips it
    // vertically.
    Hand->SetScale({start.x + reach > Scene::Instance().ScreenSize().x ? -1.0f : 1.0f, start.y < reach ? -1.0f : 1.0f});
}

void GuideSpotlight::OnLateUpdate(float) {
    std::optional<Rect> all;
    for (const Weak<Node>& target : Targets) {
        if (!target) continue;
        const Rect rect = target->ScreenRect();
        // The first living target is merged with itself, so the union does not start from an empty
        // rectangle at the origin.
        const Rect rest = all.value_or(rect);
        all = Rect{{std::min(rect.Min.x, rest.Min.x), std::min(rect.Min.y, rest.Min.y)},
                   {std::max(rect.Max.x, rest.Max.x), std::max(rect.Max.y, rest.Max.y)}};
    }
    // With no living target the window is switched off, rather than left around the last place.
    Window->GetNode().SetActive(all.has_value());
    if (all) Window->Cover(*all, 12);
}

void OutOfTheLight::OnStart() {
    // Remembers the laid-out place before the first late update can move the node.
    home = GetNode().AnchoredPosition();
}

void OutOfTheLight::OnLateUpdate(float) {
    Node& node = GetNode();
    // The node has to be moved before IsClear can measure it. Home is tried first in each frame,
    // so the control returns as soon as the light is gone.
    for (const Vector2 place : {home, Aside}) {
        node.SetAnchoredPosition(place);
        if (IsClear()) return;
    }
    node.SetAnchoredPosition(home);
    const Rect own = node.ScreenRect();
    const float gap = 12 * node.WorldScale().y;
    for (const Node* tip : Lights) {
        const GuideSpotlight* light = tip->Get<GuideSpotlight>();
        if (!tip->IsActiveInScene() || !light->Window->GetNode().IsActiveInScene()) continue;
        const Rect lit = light->Window->GetNode().ScreenRect();
        // Puts the node's top edge a gap below the light: with its top at 500, the light's bottom
        // at 460 and a gap of 12, it moves down by 52, to 448.
        if (Meet(own, lit)) node.SetWorldPosition(node.WorldPosition() - Vector2{0, own.Max.y - lit.Min.y + gap});
    }
}

bool OutOfTheLight::IsClear() const {
    const Rect own = GetNode().ScreenRect();
    const auto meets = [&](const Node& other) { return other.IsActiveInScene() && Meet(own, other.ScreenRect()); };
    const auto lit = [&](const Node* tip) {
        // Both the tip and its window must be active, since a spotlight without targets hides only
        // its window.
        return tip->IsActiveInScene() && meets(tip->Get<GuideSpotlight>()->Window->GetNode());
    };
    return std::ranges::none_of(Lights, lit) &&
           std::ranges::none_of(Clear, [&](const Node* other) { return meets(*other); });
}

} // namespace Quorin

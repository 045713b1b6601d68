#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {
namespace {

using namespace Ui;

/// Where the figures on the right stand, in the order in which the places are taken. The first is within reach of a
/// blow from the first on the left.
constexpr Vector2 Feet[] = {{2.3f, -3.1f}, {4.7f, -2.1f}, {6.2f, -3.6f}, {7.7f, -2.2f}, {8.3f, -3.9f}, {4, -4.1f}};
/// A place is at its figure's chest, from where the numbers rise.
constexpr float ChestHeight = 2;

Element Side(float direction, std::vector<SkeletonView*>& places) {
    std::vector<Element> stands;
    for (const Vector2 feet : Feet) {
        const Element figure = StageLayout::Figure().Offset({0, -ChestHeight}).Hidden();
        places.push_back(&figure.Get<SkeletonView>());
        stands.push_back(Box(figure).Offset({feet.x * direction, feet.y + ChestHeight}));
    }
    std::ranges::stable_sort(stands, std::greater(), [](const Element& stand) { return stand->AnchoredPosition().y; });
    return Box(stands);
}

} // namespace

Node& BattleScene::Layout(BattleScene& view) {
    const int order = SortingLayerOrder::BattleSceneStart;
    return Box(Picture().Order(order).Bind(view.Background), Side(-1, view.LeftSkeletons), Side(1, view.RightSkeletons),
               Picture().Order(order + 5).Bind(view.Fore))
        .Named("BattleScene")
        .Order(order + 10);
}

} // namespace Quorin

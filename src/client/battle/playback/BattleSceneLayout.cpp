#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {
namespace {

using namespace Ui;

/// Where the figures on the right stand, in the order in which the places are taken. The first is within reach of a
/// blow from the first on the left.
constexpr Vector2 Feet[] = {{1.95f, -2.7f}, {4.2f, -1.7f}, {5.2f, -3.4f}, {6.7f, -1.9f}, {7.7f, -3.2f}, {3.2f, -3.7f}};
/// A place is at its figure's chest, from where the numbers rise.
constexpr float ChestHeight = 1.7f;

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

/*
 * Describes the node tree of the stage and builds it, hidden, under a parent. Each `Bind` fills a
 * field of the view, which the rest of the stage then works through. What lies under `SceneOffset`
 * is dragged and zoomed as one, while the ground and the battle scene stand beside it and stay
 * put.
 */
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/LightRenderer.h"
#include "client/battle/stage/MapGroundLayer.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/animation/SkeletonView.h"
#include "engine/input/Collider.h"

namespace Quorin {
namespace {

using namespace Ui;
using StageLayout::Figure;

constexpr int TerrainOrder = 10;
constexpr int WeatherOrder = 480;

Node& BattleStageLayout(BattleStage& view) {
    // Rows count downwards, so y is flipped: the corner of cell (3, 2) lies at (3, -2) on the
    // board, in cells. The pointer indicator is outside the flipped node but shares the cell
    // scale.
    const Element board = Box(Box().Named("MapRoot").Scale({1, -1}).Bind(view.MapRoot),
                              Build(PoniterIndicator::Layout).Hidden().Bind(view.PointerIndicator))
                              .Scale(BattleStage::CellSize);
    const Element map =
        Box(Picture().Order(SortingLayerOrder::BackgroundCenter).Bind(view.MapBackground),
            Picture().Order(TerrainOrder).Bind(view.MapTerrain), Figure().Order(TerrainOrder).Bind(view.MapRipples),
            Picture().Order(TerrainOrder).Bind(view.GridSpriteRender),
            Build(LightRenderer::Layout).Order(SortingLayerOrder::BackgroundDown).Bind(view.mapLightRender),
            Figure().Order(WeatherOrder).Bind(view.MapAmbience), board);
    // One unit large and hung by its top left corner, so that `FitGround` can use the size of the
    // view directly as its scale.
    const Element ground = Box().Size(1).Pivot(Anchor::TopLeft).With<Collider>().With<MapGroundLayer>();

    return Box(map.Named("SceneOffset").Bind(view.SceneOffset), ground.Named("MapGround").Bind(view.MapGround),
               Build(BattleScene::Layout).Hidden().Bind(view.BattleScene))
        .Named("BattleStage")
        .With<MapAniPlayer>(view)
        .Bind(view.AniPlayer);
}

} // namespace

BattleStage& BattleStage::Create(Node& parent) {
    return Ui::Build(BattleStageLayout).Hidden().Into(parent).Get<BattleStage>();
}

} // namespace Quorin

/*
 * Builds the node tree of one tile and fills the pointers that MapTile's setters dereference, so a
 * tile has to come from Create. The prop is visible from the start, while the marks wait hidden
 * for a setter. Create gives the tile no cell; SetCell does.
 */
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/StageLayout.h"

namespace Quorin {
namespace {

using namespace Ui;
using namespace StageLayout;

constexpr Vector2 Center{0.5f, 0.5f};
/// A tile shares the map's frame, in which y runs down and angles run clockwise.
constexpr Vector2 Upright{1, -1};

// Moved to the middle because the tile's node is its corner, and flipped back because the map's
// frame mirrors pictures.
Element Mark(std::string_view key = {}) {
    return Picture(key).Size(1).Offset(Center).Scale(Upright).Hidden();
}

Node& MapTileLayout(MapTile& view) {
    // The mark itself lies under the boss; the badge tells the player where to aim.
    const Element partBadge = Picture("UI/BattleField/BossPartBadge").Scale(TrueSize).Order(490);

    // The card's own size replaces the one from Mark. An outline piece shows only while both its
    // own node and the NpcMoveRange box are active. The badge comes and goes with the boss mark,
    // its parent.
    return Box(Picture().Offset(Center + Vector2{0, 36 * OnePixel}).Scale(Upright * TrueSize).Bind(view.TileSR),
               Mark().Bind(view.RespawnFlag),
               Box(Mark().Bind(view.NpcMoveRangeDirect), Mark().Bind(view.NpcMoveRangeCorner))
                   .Hidden()
                   .Bind(view.NpcMoveRange),
               Mark().Bind(view.PathFlag), Mark().Size(50 * OnePixel, 68 * OnePixel).Bind(view.CardSR),
               Mark("UI/BattleField/Selected").Bind(view.ClickFrame),
               Mark("UI/BattleField/SelRange").Bind(view.SelRangeFlag),
               Mark("UI/BattleField/SelRange").Bind(view.NpcAttackableFlag),
               Mark("UI/BattleField/BossPart").Add(partBadge).Bind(view.BossPartFlag),
               Mark("UI/BattleField/Attackable").Bind(view.AttackableFlag),
               Mark("UI/BattleField/SkillRange").Bind(view.SkillOnTeammateFlag),
               Mark("UI/BattleField/SkillTarget").Bind(view.SkillOnEnemyFlag),
               Mark("UI/BattleField/SkillDirect").Bind(view.SelDirectFlag))
        .Named("Tile");
}

} // namespace

MapTile& MapTile::Create(Node& mapRoot) {
    return Build(MapTileLayout).Into(mapRoot).Get<MapTile>();
}

} // namespace Quorin

/*
 * Keeps the stage's two cell grids, one of floor tiles and one of the views that stand on them. A
 * view is entered in its grid as it is created, and its cell is emptied before its node is
 * destroyed. The walks and the look-up by battle object all read these grids, so a view that has
 * no cell there is passed over by each of them.
 */
#include "battle/map/ItemOnMap.h"
#include "battle/units/Hero.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapObj.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/Assert.h"

namespace Quorin {
namespace {

// Asks the condition before each cell, empty ones included, and a false answer ends the whole
// walk, not just the column. An unset condition lets it run to the end.
template <class View, class Visit>
void Walk(const CellGrid<View>& grid, const BattleStage::Condition& continueCondition, Visit visit) {
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (continueCondition && !continueCondition()) return;
            visit(x, y, grid.At(x, y));
        }
    }
}

} // namespace

void BattleStage::SetMapTile(MapTile& tile) {
    tile.TileSR->GetNode().SortingOrder = SortingLayerOrder::MapTileStart + tile.Y();
    tile.TileSR->GetNode().Still = true;
    RefreshMapTileSpwanFlag(tile);
}

// A tile where champions do not respawn keeps whatever flag it has. For the others the flag
// depends on who stands there now, so it has to be refreshed when a hero comes or goes.
void BattleStage::RefreshMapTileSpwanFlag(MapTile& tile) {
    if (!Map()->IsTileRespawnForChamp(tile.X(), tile.Y())) return;
    tile.SetShowSpwanFlag(Map()->GetAt<Hero>(tile.X(), tile.Y()) ? SpwanMode::Hero : SpwanMode::Empty);
}

void BattleStage::RemoveTiles(std::vector<MapTile*>& tiles) {
    for (MapTile* tile : tiles) tile->ClearFlags();
    tiles.clear();
}

void BattleStage::ForeachMapTile(const std::function<void(int, int, MapTile&)>& act,
                                 const Condition& continueCondition) const {
    Walk(Tiles, continueCondition, [&](int x, int y, MapTile* tile) {
        if (tile) act(x, y, *tile);
    });
}

void BattleStage::ForeachItem(const std::function<void(int, int, MapObj&)>& act,
                              const Condition& continueCondition) const {
    Walk(MapObjs, continueCondition, [&](int x, int y, MapObj* item) {
        if (item) act(x, y, *item);
    });
}

void BattleStage::ForeachMapObj(const std::function<void(MapObj*)>& fun, const Condition& continueCondition) const {
    // Unlike `ForeachItem`, this hands over empty cells too, so `fun` must expect null.
    Walk(MapObjs, continueCondition, [&](int, int, MapObj* item) { fun(item); });
}

MapObj& BattleStage::CreateMapObj(int x, int y, BattleMapObj* obj) {
    MapObj& view = MapObj::Create(*MapRoot, obj);
    view.RefreshAttrs();

    // Only items are ever looked up, so scenery leaves the cell to one and goes beneath it.
    const MapObj* held = MapObjs.At(x, y);
    if (!Is<ItemOnMap>(obj)) view.GetNode().SetSiblingIndex(0);
    if (!Is<ItemOnMap>(obj) && held && Is<ItemOnMap>(held->Obj)) {
        view.SetCell(x, y);
    } else {
        SetItemPosition(&view, x, y);
    }
    return view;
}

// Null empties the cell. The cell where the item stood before is not touched, so whoever moves an
// item clears that one as well.
void BattleStage::SetItemPosition(MapObj* item, int x, int y) {
    if (item) item->SetCell(x, y);
    MapObjs.Set(x, y, item);
}

void BattleStage::RemoveMapItem(MapObj& mo, bool checkExist) {
    if (MapObj* held = MapObjs.At(mo.X(), mo.Y())) {
        // The grid lets go first, so that no walk can meet a destroyed view.
        MapObjs.Set(mo.X(), mo.Y(), nullptr);
        held->GetNode().Destroy();
    } else {
        FC::Assert(!checkExist, [&] { return "MapItem for " + mo.Obj->ID + " is not on the map"; });
    }
}

MapObj& BattleStage::GetMapObjByObj(const BattleMapObj* obj) const {
    // Empty cells hold null, hence the first test. Scenery that left its cell to an item is not in
    // the grid and cannot be found this way.
    const auto found = std::ranges::find_if(MapObjs, [obj](const MapObj* view) { return view && view->Obj == obj; });
    FC::Assert(found != MapObjs.end(), "item should have a mapitem in battle map");
    return **found;
}

} // namespace Quorin

/*
 * Shows one battle object as a picture on its cell. Create only builds the node and stores the
 * object, so the caller still needs SetCell for the place and RefreshAttrs for the picture. Both
 * set the drawing order from the row, so that lower rows cover upper ones.
 */
#include "client/battle/stage/MapObj.h"

#include "battle/map/ItemOnMap.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/SortingLayerOrder.h"

namespace Quorin {
namespace {

Node& MapObjLayout(MapObj& view) {
    return Ui::Box(Ui::Box(Ui::Picture().Bind(view.SR)).Scale(StageLayout::TrueSize)).Scale({1, -1});
}

} // namespace

MapObj& MapObj::Create(Node& mapRoot, BattleMapObj* obj) {
    auto& view = Ui::Build(MapObjLayout).Named(obj->ID).Into(mapRoot).Get<MapObj>();
    view.Obj = obj;
    return view;
}

void MapObj::SetCell(int newX, int newY) {
    x = newX;
    y = newY;
    GetNode().SetPosition(CenterOffset + Vector2{static_cast<float>(x), static_cast<float>(y)});
    SR->GetNode().SortingOrder = SortingLayerOrder::MapObj + y;
}

void MapObj::RefreshAttrs() {
    if (const auto* decoration = As<MapDecoration>(Obj)) {
        SR->SetSprite(ClientRes::AvatarRes(*decoration) + ".png");
    } else if (const auto* item = As<ItemOnMap>(Obj)) {
        SR->SetSprite(ClientRes::AvatarRes(*item) + ".png");
    } else if (Is<SpecialObj>(Obj)) {
        SR->SetSprite(ClientRes::AvatarRes(*Obj) + ".png");
    }
    // Has to follow SetSprite, because the scale comes from the size of the picture now shown.
    ResetImgScale();
    SR->GetNode().SortingOrder = SortingLayerOrder::MapObj + y;
}

void MapObj::ResetImgScale() {
    if (!SR->GetSprite()) return;
    const Vector2 size = SR->GetSprite()->Size();
    // Each axis scales alone: a 60 by 240 picture gets {2, 0.5} and so loses its proportions.
    SR->GetNode().SetScale({FixWidth / size.x, FixHeight / size.y});
}

} // namespace Quorin

/*
 * Draws what the pointer carries, either an animated figure or an item's picture, each under its
 * own root. SetItem and SetIdleAnimation switch the roots so that at most one is on, and each
 * replaces what the other showed.
 */
#include "client/battle/stage/PoniterIndicator.h"

#include "battle/map/ItemOnMap.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/StageLayout.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {
namespace {

constexpr float SkeletonScale = 0.5f;
/// What is held is a little larger than what stands on the map.
constexpr float Lifted = 1.1f;

} // namespace

Node& PoniterIndicator::Layout(PoniterIndicator& view) {
    using namespace Ui;
    // Dividing by SkeletonScale makes up for the same factor in FigureScale below: 1.1 * 0.9 / 0.5
    // = 1.98, and half of that is 0.99, or 1.1 times the map figure's 0.9.
    return Box(Box(StageLayout::Figure().Bind(view.skeletonAnimation))
                   .Offset({0, -MapAvatar::FeetDepth})
                   .Scale(Lifted * MapAvatar::FigureScale / SkeletonScale)
                   .Hidden()
                   .Bind(view.WarriorRoot),
               Box(Picture().Size(Lifted).Bind(view.SR)).Hidden().Bind(view.ItemRoot))
        .Named("PointerIndicator");
}

void PoniterIndicator::SetItem(ItemOnMap* value) {
    item = value;
    WarriorRoot->SetActive(false);
    ItemRoot->SetActive(item != nullptr);
    SR->SetSprite(item ? ClientRes::AvatarRes(*item) + ".png" : "");
    SR->GetNode().SortingOrder = SortingLayerOrder::PointerIndicator;
}

void PoniterIndicator::SetIdleAnimation(const MapAvatar& avatar) {
    // This comes first because SetItem turns WarriorRoot off. It also forgets the item, so that
    // Item() gives null while a hero is held.
    SetItem(nullptr);
    WarriorRoot->SetActive(true);
    skeletonAnimation->SetData(avatar.SkAni->Data());
    skeletonAnimation->GetNode().SortingOrder = SortingLayerOrder::AvatarIndicator;
    skeletonAnimation->FigureScale = {SkeletonScale, SkeletonScale};
    skeletonAnimation->Track.Play(WarriorAniNameDefine::IdleAni(avatar.Warrior), true);
}

} // namespace Quorin

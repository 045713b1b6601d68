#pragma once

#include "battle/Forward.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;
class MapAvatar;
class SkeletonView;

/// The hero or the item that is being dragged. Its node stands where a cell's centre would; the input layers show,
/// move and hide it.
class PoniterIndicator final : public Behaviour {
public:
    static Node& Layout(PoniterIndicator& view);

    SkeletonView* skeletonAnimation = nullptr;
    Image* SR = nullptr;
    Node* WarriorRoot = nullptr;
    Node* ItemRoot = nullptr;

    ItemOnMap* Item() const { return item; }
    /// Null shows nothing.
    void SetItem(ItemOnMap* value);
    void SetIdleAnimation(const MapAvatar& avatar);

private:
    ItemOnMap* item = nullptr;
};

} // namespace Quorin

/*
 * Looks a key up in the asset index first, so that a key without an entry gives an empty sprite
 * key or the answer false.
 */
#include "client/battle/stage/StageLayout.h"

#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"

namespace Quorin::StageLayout {

Ui::Element Figure() {
    return Ui::Box().With<SkeletonView>();
}

void ShowIfDrawn(Image& image, std::string_view key) {
    image.SetSprite(Assets::Instance().Index.Find(MediaIndex::Kind::Picture, key) ? key : std::string_view());
}

bool IsAnimated(std::string_view key) {
    return Assets::Instance().Index.Find(MediaIndex::Kind::Skeleton, key) != nullptr;
}

} // namespace Quorin::StageLayout

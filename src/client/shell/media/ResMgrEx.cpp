/*
 * Loads sprites for images through `ResMgr` and has `Put` assign them on arrival, if the image
 * still exists.
 */
#include "client/shell/media/ResMgrEx.h"

#include "client/shell/media/ResMgr.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace Quorin::ResMgrEx {
namespace {

// The sprite is set before the callback runs, so the callback sees the new picture.
void Put(Image* image, SpriteRef sprite, const std::function<void()>& callback) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    if (callback) callback();
}

} // namespace

void SetImg(Image& image, const std::string& key, Mortal& owner, std::function<void()> callback) {
    if (key.empty()) return image.SetSprite(nullptr);
    // The load is tied to the owner, not the image, so the image is held weakly. A failed load
    // also runs the callback, after clearing.
    const auto arrive = [target = Weak(&image), callback](SpriteRef sprite) { Put(target, sprite, callback); };
    ResMgr::Load<Sprite>(key, arrive, owner);
}

void SetIconFromAtlas(Image& image, const std::string& atlasKey, const std::string& spriteName, Mortal& owner,
                      std::function<void()> callback) {
    if (atlasKey.empty()) return image.SetSprite(nullptr);
    const auto arrive = [target = Weak(&image), spriteName, callback](const Assets::Ref<SpriteAtlas>& atlas) {
        if (atlas) Put(target, atlas->GetSprite(spriteName), callback);
    };
    ResMgr::Load<SpriteAtlas>(atlasKey, arrive, owner);
}

} // namespace Quorin::ResMgrEx

#pragma once

#include <functional>
#include <string>

namespace Quorin {

class Image;
class Mortal;

/// Loads a picture into an image at the start of the next frame, unless the image or the owner is destroyed by then.
/// An empty key clears the image at once, and never calls back.
namespace ResMgrEx {

/// A failed load clears the image.
void SetImg(Image& image, const std::string& key, Mortal& owner, std::function<void()> callback = {});
/// A failed load leaves the image as it is, and does not call back.
void SetIconFromAtlas(Image& image, const std::string& atlasKey, const std::string& spriteName, Mortal& owner,
                      std::function<void()> callback = {});

} // namespace ResMgrEx
} // namespace Quorin

#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"

namespace Quorin {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that never changes. It needs no window: the renderer uploads it when it is first drawn, and frees its
/// copy after the last reference has gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap);
    static TextureRef Create(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }

    const Bitmap& Picture() const { return bitmap; }
    Vector2 Size() const { return {static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)}; }
    bool IsOpaque() const { return opaque; }

private:
    Bitmap bitmap;
    bool opaque;
};

} // namespace Quorin

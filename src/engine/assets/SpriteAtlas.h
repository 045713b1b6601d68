#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Quorin {

/// The pictures that share a label, each named by the last segment of its key.
struct SpriteAtlas {
    std::map<std::string, SpriteRef, std::less<>> Sprites;

    SpriteRef GetSprite(std::string_view name) const {
        const auto found = Sprites.find(name);
        return found == Sprites.end() ? nullptr : found->second;
    }
};

} // namespace Quorin

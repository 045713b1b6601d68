#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace Quorin {

/// What the build has rendered into a media folder, by key. It reads no picture, so tools can use it too.
class MediaIndex {
public:
    enum class Kind { Picture, Skeleton, Sound };

    struct Entry {
        std::string Key;
        std::filesystem::path File;
        std::vector<std::string> Labels;

        // Of a picture. The pivot is a fraction of it, from the bottom left corner.
        float Density = 1;
        Vector2 Pivot{0.5f, 0.5f};
        Insets Border;
        /// Of a skeleton.
        std::filesystem::path Atlas;
        /// Of a sound, in seconds.
        float Length = 0;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// A kind that has not been rendered is empty. A broken index throws.
    explicit MediaIndex(const std::filesystem::path& folder);

    /// A picture's key may end in ".png", and a skeleton's in "_SkeletonData.asset".
    const Entry* Find(Kind kind, std::string_view key) const;
    /// The entry of that key, or else all that carry it as a label, in order of their keys.
    std::vector<const Entry*> FindAll(Kind kind, std::string_view keyOrLabel) const;
    const Entries& All(Kind kind) const { return kinds.at(kind); }

private:
    std::map<Kind, Entries> kinds;
};

} // namespace Quorin

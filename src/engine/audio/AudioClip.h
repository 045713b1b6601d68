#pragma once

#include <filesystem>
#include <string>

namespace Quorin {

/// A tune or an effect. It is decoded when played, so it can be loaded and timed on a machine without sound.
struct AudioClip {
    std::string Key;
    std::filesystem::path File;
    /// In seconds.
    float Length = 0;
};

} // namespace Quorin

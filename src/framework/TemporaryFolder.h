#pragma once

#include <filesystem>

namespace Quorin {

/// An empty folder of its own under the temporary one, deleted with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

    const std::filesystem::path Path;
};

} // namespace Quorin

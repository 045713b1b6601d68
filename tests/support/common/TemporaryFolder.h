#pragma once

#include <filesystem>

namespace Quorin {

/// An empty folder that is deleted, with all it holds, when the test ends.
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

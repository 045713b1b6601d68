#pragma once

#include <filesystem>
#include <string_view>

namespace Quorin {

/// An empty folder of its own under the temporary one, deleted with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// Instead, the folder of this name and the user's number, the same in every run, for what shows where it lies.
    /// One holds it at a time, in any process: this waits until nobody else does, then empties it of whatever an
    /// earlier holder left, even one that was killed. It is emptied, not deleted, when this goes.
    explicit TemporaryFolder(std::string_view name);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

    const std::filesystem::path Path;

private:
    /// Of the named folder, locked while this holds it.
    int lock = -1;
};

} // namespace Quorin

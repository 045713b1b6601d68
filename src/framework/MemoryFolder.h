#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorin::Files {

/// While it lives, the files under one folder are kept in this program's memory, and whatever goes through `Files`
/// there (reads, replacements, existence checks, listings, removals, renames) never reaches the disk. For a tool that
/// saves made-up profiles after every step and throws them away, so that it measures its rules rather than the disk;
/// the game never makes one. One lives at a time, and what it holds goes with it. The folder itself is there from
/// the start, empty, whatever the disk holds.
class MemoryFolder {
public:
    explicit MemoryFolder(const std::filesystem::path& folder);
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    ~MemoryFolder();

    /// The one that holds `path`, or null (always, in the game).
    static MemoryFolder* Holding(const std::filesystem::path& path) {
        return living && living->Holds(path) ? living : nullptr;
    }

    // What `Files` does on disk, done here: the same failures throw `std::filesystem::filesystem_error`.
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file) const;
    void Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    bool Exists(const std::filesystem::path& path) const;
    bool IsFolder(const std::filesystem::path& path) const;
    void CreateFolders(const std::filesystem::path& folder);
    bool Remove(const std::filesystem::path& path);
    std::uintmax_t RemoveAll(const std::filesystem::path& path);
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    std::vector<std::filesystem::path> Folders(const std::filesystem::path& folder) const;
    /// Removes the files named so in `folder` and in the folders down to `depth` levels below it.
    void RemoveFiles(const std::filesystem::path& folder, int depth,
                     const std::function<bool(std::string_view)>& named);

private:
    using Entries = std::map<std::string, std::optional<std::vector<std::uint8_t>>, std::less<>>;

    bool Holds(const std::filesystem::path& path) const;
    /// Fails unless `key`'s folder and those above it, up to the one held, are folders; creates those missing.
    void MakeFoldersAbove(const std::string& key, const std::filesystem::path& path);

    static inline MemoryFolder* living = nullptr;

    const std::filesystem::path folder;
    /// Each file by its absolute, normal path, and each folder with no content.
    Entries entries;
};

} // namespace Quorin::Files

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole-file reads and writes, and what the saves do to their folders besides. Failures throw `std::system_error`,
/// with the path in the message. Under a `MemoryFolder` all of it happens in memory instead (but for `OpenPrivate`).
namespace Quorin::Files {

/// None when there is no such file; a file that exists and cannot be read throws.
std::optional<std::string> ReadText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

enum class Durability {
    /// Survives the death of the process. For files written many times a turn.
    Cached,
    /// Survives a power cut too.
    Synced,
};

/// Leaves either the old file or the new one, never a mixture. Creates missing folders; only the user may read the
/// file.
void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, Durability durability);
void Replace(const std::filesystem::path& path, std::string_view text, Durability durability);

/// Removes what a `Replace` cut short by the death of the program left, in `folder` and in the folders down to `depth`
/// levels below it: the file that it was to replace is whole. Nothing else is touched, and what cannot be read is
/// passed over.
void RemoveTemporaries(const std::filesystem::path& folder, int depth);

/// As `std::filesystem`'s functions of the same purpose.
bool Exists(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path, std::error_code& error) noexcept;
void CreateFolders(const std::filesystem::path& folder);
void CreateFolders(const std::filesystem::path& folder, std::error_code& error) noexcept;
bool Remove(const std::filesystem::path& path);
void RemoveAll(const std::filesystem::path& path);

/// Whether there is such a file or folder, and no one may write it. Throws when it cannot be looked at.
bool IsReadOnly(const std::filesystem::path& path);

/// The folders straight in `folder`, in no particular order; what cannot be read is passed over.
std::vector<std::filesystem::path> Folders(const std::filesystem::path& folder);

/// A log of the player's, which may hold what the saves hold: opened to append (or, unless `append`, emptied), with the
/// saves' mode whether or not it existed before. Null with errno set when it cannot be opened. Always on disk.
std::FILE* OpenPrivate(const std::filesystem::path& path, bool append);

/// Renames an unreadable file to a free name beside it, so that starting afresh destroys nothing.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Whether appending `name` to a folder names an entry of that very folder.
bool IsPlainName(std::string_view name);

/// Where "assets" and "media" lie: the parent of the running program's folder.
std::filesystem::path InstallFolder();

} // namespace Quorin::Files

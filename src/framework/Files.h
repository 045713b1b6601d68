#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reads and writes. Failures throw `std::system_error`, with the path in the message.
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

/// A log of the player's, which may hold what the saves hold: opened to append (or, unless `append`, emptied), with the
/// saves' mode whether or not it existed before. Null with errno set when it cannot be opened.
std::FILE* OpenPrivate(const std::filesystem::path& path, bool append);

/// Renames an unreadable file to a free name beside it, so that starting afresh destroys nothing.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Whether appending `name` to a folder names an entry of that very folder.
bool IsPlainName(std::string_view name);

/// Where "assets" and "media" lie: the parent of the running program's folder.
std::filesystem::path InstallFolder();

} // namespace Quorin::Files

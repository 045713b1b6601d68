/*
 * Keeps a folder tree as one flat, sorted map from absolute path text to content, in which an
 * entry without content is a folder. Paths are brought to a single spelling by `Normal` before
 * they are looked up, and `Fail` turns a clash of file and folder into a `filesystem_error`.
 * Folders hold no list of their contents: `Below` finds these as a run of neighbouring keys, which
 * listing, removing and renaming rely on. `Replace` and `CreateFolders` add the folders missing
 * above a new entry, while `Rename` demands that the target's folder exists.
 */
#include "framework/MemoryFolder.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Quorin::Files {
namespace {

namespace fs = std::filesystem;

/// The one spelling of a path that entries are found by.
fs::path Normal(const fs::path& path) {
    fs::path normal = fs::absolute(path).lexically_normal();
    // A trailing slash leaves an empty file name, so "/t/a/" is cut to "/t/a" and finds the same
    // entry. The root has no relative part and stays "/".
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

[[noreturn]] void Fail(const char* action, const fs::path& path, std::errc code) {
    throw fs::filesystem_error(std::string("cannot ") + action, path, std::make_error_code(code));
}

/// What lies below the entry `key`: the entries that begin with its name and a slash, which sort together.
template <class Entries>
auto Below(Entries& entries, const std::string& key) {
    // The search starts at the name with its slash, not at `key`, because other names can sort
    // between: "/t/a-b" comes after "/t/a" but before "/t/a/x".
    const std::string prefix = key.ends_with('/') ? key : key + '/';
    const auto first = entries.lower_bound(prefix);
    const auto last =
        std::find_if_not(first, entries.end(), [&](const auto& entry) { return entry.first.starts_with(prefix); });
    return std::pair(first, last);
}

} // namespace

MemoryFolder::MemoryFolder(const fs::path& folder) : folder(Normal(folder)) {
    // Throwing here leaves `living` with the earlier folder, as a constructor that throws runs no
    // destructor.
    if (living) throw std::logic_error("a memory folder is already held: " + living->folder.string());
    entries.emplace(this->folder.native(), std::nullopt);
    living = this;
}

MemoryFolder::~MemoryFolder() {
    living = nullptr;
}

bool MemoryFolder::Holds(const fs::path& path) const {
    // Every call of `Files` asks, those that promise not to throw among them. A relative path that cannot be resolved,
    // the working folder being gone, lies in no folder held: the disk answers it as it would without one.
    std::error_code unresolved;
    const fs::path absolute = fs::absolute(path, unresolved);
    if (unresolved) return false;
    const fs::path normal = Normal(absolute);
    // Compared component by component, so "/t/ab" does not count as lying in "/t/a". The folder
    // held counts as within itself.
    return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
}

void MemoryFolder::MakeFoldersAbove(const std::string& key, const fs::path& path) {
    // Nothing above the folder held has an entry, so there is nothing to check or create for it.
    if (key == folder.native()) return;
    // From `key` up to the folder held, which is where the search stops at the latest: a file on the way is no
    // folder, as on disk.
    std::vector<std::string> missing;
    for (fs::path above = fs::path(key).parent_path(); above.native().size() >= folder.native().size();
         above = above.parent_path()) {
        const auto found = entries.find(above.native());
        if (found != entries.end()) {
            if (found->second) Fail("create a folder for", path, std::errc::not_a_directory);
            break;
        }
        missing.push_back(above.native());
        if (above.native() == folder.native()) break;
    }
    // Added after the whole walk, so that meeting a file on the way leaves the map as it was.
    for (const std::string& name : missing) entries.emplace(name, std::nullopt);
}

// An empty result means that there is no such entry; a file of no bytes gives an empty vector
// instead.
std::optional<std::vector<std::uint8_t>> MemoryFolder::Read(const fs::path& file) const {
    const auto found = entries.find(Normal(file).native());
    if (found == entries.end()) return std::nullopt;
    if (!found->second) Fail("read", file, std::errc::is_a_directory);
    return found->second;
}

void MemoryFolder::Replace(const fs::path& file, std::span<const std::uint8_t> bytes) {
    const std::string key = Normal(file).native();
    MakeFoldersAbove(key, file);
    // A new entry starts without content and so looks like a folder until the bytes go in;
    // `created` tells it from a real one.
    const auto [entry, created] = entries.try_emplace(key);
    if (!created && !entry->second) Fail("replace", file, std::errc::is_a_directory);
    entry->second.emplace(bytes.begin(), bytes.end());
}

bool MemoryFolder::Exists(const fs::path& path) const {
    return entries.contains(Normal(path).native());
}

bool MemoryFolder::IsFolder(const fs::path& path) const {
    const auto found = entries.find(Normal(path).native());
    return found != entries.end() && !found->second;
}

void MemoryFolder::CreateFolders(const fs::path& path) {
    const std::string key = Normal(path).native();
    MakeFoldersAbove(key, path);
    const auto [found, created] = entries.emplace(key, std::nullopt);
    if (!created && found->second) Fail("create the folder", path, std::errc::not_a_directory);
}

bool MemoryFolder::Remove(const fs::path& path) {
    const std::string key = Normal(path).native();
    const auto found = entries.find(key);
    if (found == entries.end()) return false;
    if (!found->second) {
        const auto [first, last] = Below(entries, key);
        if (first != last) Fail("remove", path, std::errc::directory_not_empty);
    }
    entries.erase(found);
    return true;
}

std::uintmax_t MemoryFolder::RemoveAll(const fs::path& path) {
    const std::string key = Normal(path).native();
    const auto found = entries.find(key);
    if (found == entries.end()) return 0;
    const auto [first, last] = Below(entries, key);
    // One more for the entry itself: a folder with two files gives 3, a single file 1.
    const auto count = static_cast<std::uintmax_t>(std::distance(first, last)) + 1;
    entries.erase(first, last);
    entries.erase(key);
    return count;
}

void MemoryFolder::Rename(const fs::path& from, const fs::path& to) {
    const std::string source = Normal(from).native();
    const std::string target = Normal(to).native();
    const auto found = entries.find(source);
    if (found == entries.end()) Fail("rename", from, std::errc::no_such_file_or_directory);
    if (!IsFolder(fs::path(target).parent_path())) Fail("rename to", to, std::errc::no_such_file_or_directory);
    if (IsFolder(to)) Fail("rename to", to, std::errc::is_a_directory);
    // A folder goes with all it holds.
    Entries moved;
    const auto [first, last] = Below(entries, source);
    for (auto entry = first; entry != last; ++entry) {
        // Renaming "/t/a" to "/t/b" turns "/t/a/x" into "/t/b" plus "/x".
        moved.emplace(target + entry->first.substr(source.size()), std::move(entry->second));
    }
    moved.emplace(target, std::move(found->second));
    // The old names go before the new ones come in; the other way round, a file renamed to itself
    // would be erased.
    entries.erase(first, last);
    entries.erase(source);
    for (auto& [key, content] : moved) entries.insert_or_assign(key, std::move(content));
}

std::vector<fs::path> MemoryFolder::Folders(const fs::path& path) const {
    const std::string key = Normal(path).native();
    std::vector<fs::path> found;
    const auto [first, last] = Below(entries, key);
    for (auto entry = first; entry != last; ++entry) {
        // A further slash means a deeper level: below "/t", "/t/a" is direct and "/t/a/b" is not.
        const bool direct = entry->first.find('/', key.size() + 1) == std::string::npos;
        if (direct && !entry->second) found.emplace_back(entry->first);
    }
    return found;
}

void MemoryFolder::RemoveFiles(const fs::path& path, int depth, const std::function<bool(std::string_view)>& named) {
    const std::string key = Normal(path).native();
    auto [entry, last] = Below(entries, key);
    while (entry != last) {
        const std::string_view below = std::string_view(entry->first).substr(key.size() + 1);
        // A file right in the folder has 0 slashes and passes at depth 0; "a/b/x" has 2 and needs
        // a depth of 2.
        const auto levels = std::count(below.begin(), below.end(), '/');
        const std::string_view name = below.substr(below.rfind('/') + 1);
        if (entry->second && levels <= depth && named(name)) {
            // Erasing from a map leaves `last` valid, but `below` and `name` point into the erased
            // key and must not be used after this.
            entry = entries.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace Quorin::Files

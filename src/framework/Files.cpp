/*
 * Asks `MemoryFolder::Holding` about a path first and goes to disk only when that gives null. On
 * disk, a replacement is written to a temporary file, flushed if asked, then renamed over the
 * target, so the target's name never leads to half-written content. A replacement cut short can
 * leave its temporary behind; `TemporaryName` builds that name and `IsTemporaryName` recognises it
 * for `RemoveTemporaries`, so the two must change together. Failures of the raw calls travel in
 * errno to `Fail`.
 */
#include "framework/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "framework/MemoryFolder.h"

namespace Quorin::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    // Taken before the message is built, since allocating strings may change errno. For the same
    // reason callers must come here straight from the failed call.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

class Descriptor {
public:
    // The mode counts only when `flags` hold O_CREAT: a new file is then readable and writable by
    // its owner alone. A failed open leaves `Number` negative and errno set for the caller to
    // judge.
    Descriptor(const fs::path& path, int flags) : Number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Number >= 0) close(Number);
    }

    const int Number;
};

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.Number < 0) {
        // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it:
        // that counts as missing, not as a failure.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("open", path);
    }
    Container content;
    std::array<typename Container::value_type, 16384> block;
    // Only 0, the end of the file, stops the loop. An error gives -1, which enters the body, where
    // an interrupted read is simply tried again.
    while (const auto count = read(file.Number, block.data(), block.size())) {
        if (count > 0) {
            content.insert(content.end(), block.begin(), block.begin() + count);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return content;
}

void WriteWhole(const fs::path& path, std::span<const std::uint8_t> bytes, Durability durability) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.Number < 0) Fail("create", path);
    while (!bytes.empty()) {
        const auto count = write(file.Number, bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take less than it was offered: if 4096 of 10000 bytes are accepted, the
            // next round offers the remaining 5904.
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
    // The content must reach the disk before `Replace` renames the file, or a power cut could
    // leave the new name on missing data.
    if (durability == Durability::Synced && fsync(file.Number) != 0) Fail("flush", path);
}

/// Where `Replace` writes before the rename, beside the file that it replaces.
std::string TemporaryName(const std::string& name) {
    return "." + name + ".new";
}

bool IsTemporaryName(std::string_view name) {
    // The dot and ".new" make five characters, so a sixth is needed for the replaced file's own
    // name: ".a.new" passes, "..new" and ".new" do not.
    return name.size() > 5 && name.starts_with('.') && name.ends_with(".new");
}

} // namespace

std::optional<std::string> ReadText(const fs::path& path) {
    if (const MemoryFolder* memory = MemoryFolder::Holding(path)) {
        auto bytes = memory->Read(path);
        return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
    }
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    if (const MemoryFolder* memory = MemoryFolder::Holding(path)) return memory->Read(path);
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

void Replace(const fs::path& path, std::span<const std::uint8_t> bytes, Durability durability) {
    // What is held in memory is gone with the program, however it is written.
    if (MemoryFolder* memory = MemoryFolder::Holding(path)) return memory->Replace(path, bytes);
    // Made absolute because a bare "a.json" has an empty parent, which could not be created. The
    // temporary goes into the same folder, as a rename is atomic only within one file system.
    const auto folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const auto temporary = folder / TemporaryName(path.filename().string());
    try {
        WriteWhole(temporary, bytes, durability);
        fs::rename(temporary, path);
    } catch (...) {
        // Cleaning up may fail too, for instance when the temporary was never created; that must
        // not hide the exception being rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename lives in the folder. Not every file system can flush one, and the file is whole either way.
    if (durability == Durability::Synced) fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number);
}

void Replace(const fs::path& path, std::string_view text, Durability durability) {
    Replace(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), durability);
}

void RemoveTemporaries(const fs::path& folder, int depth) {
    if (MemoryFolder* memory = MemoryFolder::Holding(folder))
        return memory->RemoveFiles(folder, depth, IsTemporaryName);
    std::error_code error;
    // With `depth` 1, a folder "a" straight in `folder` has iterator depth 0 and is entered, while
    // "a/b" has depth 1 and is not. With `depth` 0 only the files of `folder` itself are looked
    // at.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, which ends the walk: an entry that cannot be examined is
        // skipped and the loop goes on. The link test has to come first, because `is_directory`
        // looks through links.
        std::error_code unreadable;
        // Symbolic links are neither followed nor removed: what they lead to is not the game's.
        if (entry->is_symlink(unreadable)) {
            entry.disable_recursion_pending();
        } else if (entry->is_directory(unreadable)) {
            // A folder straight in `folder` lies one level below it, and its files are looked at.
            if (entry.depth() + 1 > depth) entry.disable_recursion_pending();
        } else if (IsTemporaryName(entry->path().filename().string()) && entry->is_regular_file(unreadable)) {
            fs::remove(entry->path(), unreadable);
        }
    }
}

std::FILE* OpenPrivate(const fs::path& path, bool append) {
    const int number = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0600);
    if (number < 0) return nullptr;
    // The mode given to `open` does nothing for a file that already exists, hence `fchmod`.
    // Emptying is left to O_TRUNC above, since `fdopen` with "w" does not truncate. On success the
    // stream owns the descriptor.
    std::FILE* file = fchmod(number, 0600) == 0 ? fdopen(number, append ? "a" : "w") : nullptr;
    if (!file) {
        // `close` may overwrite errno, which callers read to learn why they got null.
        const int code = errno;
        close(number);
        errno = code;
    }
    return file;
}

bool Exists(const fs::path& path) {
    if (const MemoryFolder* memory = MemoryFolder::Holding(path)) return memory->Exists(path);
    return fs::exists(path);
}

bool Exists(const fs::path& path, std::error_code& error) noexcept {
    // The memory branch does not touch `error`, so an old failure left in it would look like a new
    // one.
    error.clear();
    if (const MemoryFolder* memory = MemoryFolder::Holding(path)) return memory->Exists(path);
    return fs::exists(path, error);
}

void CreateFolders(const fs::path& folder) {
    if (MemoryFolder* memory = MemoryFolder::Holding(folder)) return memory->CreateFolders(folder);
    fs::create_directories(folder);
}

void CreateFolders(const fs::path& folder, std::error_code& error) noexcept {
    error.clear();
    if (MemoryFolder* memory = MemoryFolder::Holding(folder)) {
        try {
            memory->CreateFolders(folder);
        } catch (const fs::filesystem_error& failure) {
            error = failure.code();
        }
        return;
    }
    fs::create_directories(folder, error);
}

bool Remove(const fs::path& path) {
    if (MemoryFolder* memory = MemoryFolder::Holding(path)) return memory->Remove(path);
    return fs::remove(path);
}

void RemoveAll(const fs::path& path) {
    if (MemoryFolder* memory = MemoryFolder::Holding(path)) {
        memory->RemoveAll(path);
    } else {
        fs::remove_all(path);
    }
}

bool IsReadOnly(const fs::path& path) {
    // Nothing stops a write to memory.
    if (MemoryFolder::Holding(path)) return false;
    const fs::file_status status = fs::status(path);
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Looks at the mode bits alone: 0444 is read-only, 0644 is not. A missing path gives a status
    // of `not_found` rather than an exception, and so false.
    return fs::exists(status) && (status.permissions() & writable) == fs::perms::none;
}

std::vector<fs::path> Folders(const fs::path& folder) {
    if (const MemoryFolder* memory = MemoryFolder::Holding(folder)) return memory->Folders(folder);
    std::vector<fs::path> found;
    std::error_code error;
    // A folder that cannot be opened yields an empty list, and an error midway ends the list with
    // what was found so far. Links to folders count as folders.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unreadable;
        if (entry->is_directory(unreadable)) found.push_back(entry->path());
    }
    return found;
}

fs::path SetAside(const fs::path& path) {
    fs::path kept = path.string() + ".damaged";
    // Tries "a.damaged", then "a.damaged2", "a.damaged3" and so on. A taken name must be passed
    // over, because renaming onto an existing file would replace it.
    for (int number = 2; Exists(kept); ++number) kept = path.string() + ".damaged" + std::to_string(number);
    if (MemoryFolder* memory = MemoryFolder::Holding(path)) {
        memory->Rename(path, kept);
    } else {
        fs::rename(path, kept);
    }
    return kept;
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set of forbidden characters; as a plain C string the
    // set would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

fs::path InstallFolder() {
    // The first `parent_path` drops the program's file name, the second its folder:
    // "/opt/game/bin/app" gives "/opt/game".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Quorin::Files

#include "framework/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Quorin::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

class Descriptor {
public:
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
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("open", path);
    }
    Container content;
    std::array<typename Container::value_type, 16384> block;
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
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
    if (durability == Durability::Synced && fsync(file.Number) != 0) Fail("flush", path);
}

/// Where `Replace` writes before the rename, beside the file that it replaces.
std::string TemporaryName(const std::string& name) {
    return "." + name + ".new";
}

bool IsTemporaryName(std::string_view name) {
    return name.size() > 5 && name.starts_with('.') && name.ends_with(".new");
}

} // namespace

std::optional<std::string> ReadText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

void Replace(const fs::path& path, std::span<const std::uint8_t> bytes, Durability durability) {
    const auto folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const auto temporary = folder / TemporaryName(path.filename().string());
    try {
        WriteWhole(temporary, bytes, durability);
        fs::rename(temporary, path);
    } catch (...) {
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
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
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
    std::FILE* file = fchmod(number, 0600) == 0 ? fdopen(number, append ? "a" : "w") : nullptr;
    if (!file) {
        const int code = errno;
        close(number);
        errno = code;
    }
    return file;
}

fs::path SetAside(const fs::path& path) {
    fs::path kept = path.string() + ".damaged";
    for (int number = 2; fs::exists(kept); ++number) kept = path.string() + ".damaged" + std::to_string(number);
    fs::rename(path, kept);
    return kept;
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

fs::path InstallFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Quorin::Files

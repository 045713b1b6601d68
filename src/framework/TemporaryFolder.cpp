#include "framework/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace Quorin {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder() {
    auto name = (fs::temp_directory_path() / "quorin-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    return name;
}

/// Closes `lock` first, keeping the error that `action` met.
[[noreturn]] void Fail(const char* action, const fs::path& folder, int lock = -1) {
    const int code = errno;
    if (lock >= 0) close(lock);
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + folder.string());
}

void Empty(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> held;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        held.push_back(entry->path());
    for (const fs::path& path : held)
        if (!error) fs::remove_all(path, error);
}

/// Whether `folder` still names the folder open as `lock`, rather than one made in its place since.
bool StillNames(const fs::path& folder, int lock) {
    struct stat named {};
    struct stat held {};
    return lstat(folder.c_str(), &named) == 0 && fstat(lock, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

/// Anyone may create a folder in the temporary one: a name that anyone can know is taken only as a folder of this
/// user's, never as one that somebody else made or as a link to elsewhere, whose contents emptying it would delete.
int Hold(const fs::path& folder) {
    int lock = -1;
    for (;;) {
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("create", folder);
        lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) Fail("open the folder", folder);
        struct stat status {};
        if (fstat(lock, &status) != 0) Fail("look at", folder, lock);
        if (status.st_uid != geteuid()) {
            close(lock);
            throw std::runtime_error(folder.string() + " belongs to another user");
        }
        while (flock(lock, LOCK_EX) != 0)
            if (errno != EINTR) Fail("lock", folder, lock);
        // The folder waited for may have been deleted or replaced meanwhile; its lock then holds no name.
        if (StillNames(folder, lock)) break;
        close(lock);
    }
    std::error_code error;
    Empty(folder, error);
    if (error) {
        close(lock);
        throw fs::filesystem_error("cannot empty", folder, error);
    }
    return lock;
}

} // namespace

TemporaryFolder::TemporaryFolder() : Path(MakeFolder()) {}

TemporaryFolder::TemporaryFolder(std::string_view name)
    : Path(fs::temp_directory_path() / fmt::format("{}-{}", name, geteuid())), lock(Hold(Path)) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (lock < 0) {
        fs::remove_all(Path, ignored);
        return;
    }
    // The folder itself stays: whoever waits for it has opened this one. One made in its place is another's.
    if (StillNames(Path, lock)) Empty(Path, ignored);
    close(lock);
}

} // namespace Quorin

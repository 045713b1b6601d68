/*
 * Gives fuzz targets temporary folders, a mode that only writes seeds, and a way to report
 * failure. Each folder made is recorded in one list, which an exit handler clears from disk. The
 * process ID in a folder's name lets a later process tell a leftover from a folder still in use.
 */
#include "fuzz/Harness.h"

#include <fmt/format.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "framework/Files.h"
#include "framework/Log.h"

namespace Quorin::Fuzz {

void WriteSeedsIfAsked(const std::function<void(const std::function<void(const std::string&, ByteView)>&)>& write) {
    const char* folder = std::getenv("QUORIN_FUZZ_SEEDS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    write([&](const std::string& name, ByteView bytes) {
        Files::Replace(std::filesystem::path(folder) / name, bytes, Files::Durability::Cached);
    });
    std::exit(0);
}

namespace {

constexpr char FolderPrefix[] = "quorin-fuzz-";

std::vector<std::filesystem::path>& FoldersToRemove() {
    // Never destroyed, so the exit handler can read it whatever else has been torn down.
    static auto* const folders = new std::vector<std::filesystem::path>();
    return *folders;
}

void RemoveFolders() {
    std::error_code ignored;
    for (const auto& folder : FoldersToRemove()) std::filesystem::remove_all(folder, ignored);
}

/// Those whose process, named in the folder's name, is gone.
void RemoveLeftFolders() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FolderPrefix)) continue;
        const char* digits = name.c_str() + std::strlen(FolderPrefix);
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        // Zero and negative numbers are refused because kill would take them as process groups.
        if (end == digits || *end != '-' || pid <= 0) continue;
        // Signal 0 only probes. ESRCH means that the process is gone; a live process of another
        // user gives EPERM, and its folder stays.
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry, ignored);
    }
}

} // namespace

std::filesystem::path TemporaryFolder() {
    if (FoldersToRemove().empty()) {
        RemoveLeftFolders();
        std::atexit(RemoveFolders);
    }
    auto name = (std::filesystem::temp_directory_path() / fmt::format("{}{}-XXXXXX", FolderPrefix, getpid())).string();
    // mkdtemp overwrites the six X in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    FoldersToRemove().push_back(name);
    return name;
}

Workspace::Workspace() {
    quiet.Listen(Log::Received(), [](std::string_view, std::string_view, LogType) {});
}

Workspace& Workspace::Instance() {
    static auto* const workspace = new Workspace();
    return *workspace;
}

void Fail(const std::string& what) {
    std::fputs(fmt::format("fuzz failure: {}\n", what).c_str(), stderr);
    // abort skips exit handlers, so this process's folders wait for a later sweep.
    std::abort();
}

} // namespace Quorin::Fuzz

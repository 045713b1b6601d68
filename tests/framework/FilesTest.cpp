/*
 * Exercises the calls of `Files` against real temporary folders, on disk and with a `MemoryFolder`
 * holding the same path. The fixture `FilesInEitherPlace` runs each of its tests twice, so both
 * places must give the same answers and the same exceptions. `OnDisk` reads with a plain stream,
 * and so tells what truly reached the disk from what only memory holds. The plain tests cover what
 * has one place only: a write cut short, the end of a memory folder's life, and a process whose
 * working folder is gone.
 */
#include "framework/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "framework/MemoryFolder.h"
#include "framework/TemporaryFolder.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using Files::Durability;

/// What the file lying at `path` holds, read past `Files`.
std::optional<std::string> OnDisk(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, since nothing is inserted, but still gives
    // an empty string. Only a file that cannot be opened gives none.
    text << file.rdbuf();
    return text.str();
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const auto slot = folder / "saves/slot";
    Files::Replace(slot, "old", Durability::Synced);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes, too few for the 200 written below. The hard limit
    // stays, as an ordinary process could not raise it again.
    const rlimit nearlyFull{100, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that can be thrown.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::Replace(slot, std::string(200, 'x'), Durability::Synced), std::system_error);
    // The limit holds for the whole process, so it is lifted before anything else writes.
    // `EXPECT_THROW` does not return on failure, so this line is reached either way.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::ReadText(slot), "old");
    // The slot itself is the one entry. A half-written temporary left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "saves"), {}), 1);
}

TEST(Files, AMissingFileIsNoneButAnUnreadableOneThrows) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadBytes(folder / "missing"), std::nullopt);
    EXPECT_THROW(Files::ReadBytes(folder.Path), std::system_error);
}

/// The same behaviour on disk and, where the folder is held in memory, there.
class FilesInEitherPlace : public testing::TestWithParam<bool> {
public:
    FilesInEitherPlace() {
        // The parameter is true for memory. `folder` is already made here, so its path can be
        // held.
        if (GetParam()) held.emplace(folder.Path);
    }

    // Declared before `held`, so it is destroyed after it: the memory folder lets go of the path
    // while the folder still exists.
    const TemporaryFolder folder;
    std::optional<Files::MemoryFolder> held;
};

INSTANTIATE_TEST_SUITE_P(Files, FilesInEitherPlace, testing::Bool(),
                         [](const auto& place) { return place.param ? "InMemory" : "OnDisk"; });

TEST_P(FilesInEitherPlace, AFileReadsBackAsLastReplacedAndOnlyThere) {
    const auto slot = folder / "data/0/slot";
    EXPECT_EQ(Files::ReadBytes(slot), std::nullopt);
    EXPECT_FALSE(Files::Exists(slot));
    Files::Replace(slot, "a longer first save", Durability::Synced);
    // Shorter than the first text, so a replacement that kept the old tail would show.
    Files::Replace(slot, "second", Durability::Synced);
    EXPECT_EQ(Files::ReadText(slot), "second");
    EXPECT_TRUE(Files::Exists(slot));
    EXPECT_TRUE(Files::Exists(folder / "data/0"));
    EXPECT_THROW(Files::ReadBytes(folder / "data"), std::system_error);
    // `slot` is a file, so nothing can be put below it, in memory either.
    EXPECT_THROW(Files::Replace(slot / "below", "x", Durability::Cached), std::system_error);
    EXPECT_FALSE(Files::IsReadOnly(slot));

    // Held in memory, nothing reaches the disk; a folder beside it whose name begins the same is not held.
    EXPECT_EQ(OnDisk(slot), GetParam() ? std::nullopt : std::optional<std::string>("second"));
    Files::Replace(folder.Path.string() + "2/slot", "beside", Durability::Cached);
    EXPECT_EQ(OnDisk(folder.Path.string() + "2/slot"), "beside");
    fs::remove_all(folder.Path.string() + "2");
}

TEST_P(FilesInEitherPlace, FoldersAreListedAndRemoved) {
    Files::Replace(folder / "data/0/slot", "zero", Durability::Cached);
    Files::Replace(folder / "data/1/slot", "one", Durability::Cached);
    Files::Replace(folder / "data/loose", "a file", Durability::Cached);
    Files::CreateFolders(folder / "data/empty");
    auto found = Files::Folders(folder / "data");
    // The listing's order is not part of what is tested.
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector{folder / "data/0", folder / "data/1", folder / "data/empty"}));

    EXPECT_TRUE(Files::Remove(folder / "data/0/slot"));
    EXPECT_FALSE(Files::Remove(folder / "data/0/slot"));
    // `data/1` still holds its slot: `Remove` refuses a folder that is not empty, where
    // `RemoveAll` takes it with its contents.
    EXPECT_THROW(Files::Remove(folder / "data/1"), std::system_error);
    Files::RemoveAll(folder / "data/1");
    EXPECT_FALSE(Files::Exists(folder / "data/1/slot"));
    EXPECT_FALSE(Files::Exists(folder / "data/1"));
    EXPECT_EQ(Files::ReadText(folder / "data/loose"), "a file");
}

TEST_P(FilesInEitherPlace, OnlyTemporariesWithinTheDepthAreRemoved) {
    // A temporary's name has a leading dot, some name, then `.new`. `slot.new` lacks the dot and
    // `.new` has nothing between, so both must stay.
    for (const char* name : {".slot.new", "a/.slot.new", "a/b/.slot.new", "slot.new", "a/.new"}) {
        Files::Replace(folder / name, "x", Durability::Cached);
    }
    // Depth 1 covers the folder and those directly in it: `a/.slot.new` goes, `a/b/.slot.new` lies
    // one level too deep.
    Files::RemoveTemporaries(folder.Path, 1);
    for (const char* name : {".slot.new", "a/.slot.new"}) EXPECT_FALSE(Files::Exists(folder / name)) << name;
    for (const char* name : {"a/b/.slot.new", "slot.new", "a/.new"}) EXPECT_TRUE(Files::Exists(folder / name)) << name;
}

TEST_P(FilesInEitherPlace, SettingAsideNeverOverwritesAnEarlierCopy) {
    Files::Replace(folder / "slot", "first", Durability::Cached);
    const auto first = Files::SetAside(folder / "slot");
    Files::Replace(folder / "slot", "second", Durability::Cached);
    // The same name is set aside again, so this copy needs a path other than `first`, or the first
    // text would be lost.
    const auto second = Files::SetAside(folder / "slot");
    EXPECT_EQ(Files::ReadText(first), "first");
    EXPECT_EQ(Files::ReadText(second), "second");
    EXPECT_FALSE(Files::Exists(folder / "slot"));
    EXPECT_THROW(Files::SetAside(folder / "slot"), std::system_error);
}

TEST(Files, WhatAMemoryFolderHeldGoesWithIt) {
    const TemporaryFolder folder;
    {
        const Files::MemoryFolder held(folder.Path);
        Files::Replace(folder / "slot", "in memory", Durability::Synced);
        // While one memory folder is alive, making another for a path within it is a logic error.
        EXPECT_THROW(Files::MemoryFolder(folder / "other"), std::logic_error);
    }
    EXPECT_EQ(Files::ReadText(folder / "slot"), std::nullopt);
    Files::Replace(folder / "slot", "on disk", Durability::Synced);
    EXPECT_EQ(OnDisk(folder / "slot"), "on disk");
}

// Every call asks whether a memory folder holds its path, those that report by an error code too: a relative path
// that the working folder, once gone, no longer resolves must be answered as on disk, never end the program.
TEST(Files, HeldInMemoryARelativePathWithNoWorkingFolderIsLookedAtOnDisk) {
    const TemporaryFolder folder;
    const TemporaryFolder working;
    // The statement runs in a child process, so the parent keeps its working folder. Exit code 2
    // means the setup failed, 3 that a file was found or that creating the folder reported no
    // error.
    EXPECT_EXIT(
        {
            const Files::MemoryFolder held(folder.Path);
            if (chdir(working.Path.c_str()) != 0 || rmdir(working.Path.c_str()) != 0) std::_Exit(2);
            std::error_code error;
            const bool found = Files::Exists("slot", error) || Files::Exists("slot");
            Files::CreateFolders("data", error);
            std::_Exit(found || !error ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Files, OnlyNamesThatStayInTheirFolderArePlain) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the length, so the name with a zero byte arrives with all three
    // characters.
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv}) EXPECT_FALSE(Files::IsPlainName(name));
    for (const auto name : {"savedata0"sv, "..."sv, "玩家"sv}) EXPECT_TRUE(Files::IsPlainName(name));
}

} // namespace
} // namespace Quorin

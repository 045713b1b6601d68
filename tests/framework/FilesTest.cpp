#include "framework/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "framework/TemporaryFolder.h"

namespace Quorin {
namespace {

using Files::Durability;

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const auto slot = folder / "saves/slot";
    Files::Replace(slot, "old", Durability::Synced);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{100, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::Replace(slot, std::string(200, 'x'), Durability::Synced), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(Files::ReadText(slot), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "saves"), {}), 1);
}

TEST(Files, AMissingFileIsNoneButAnUnreadableOneThrows) {
    const TemporaryFolder folder;
    EXPECT_EQ(Files::ReadBytes(folder / "missing"), std::nullopt);
    EXPECT_THROW(Files::ReadBytes(folder.Path), std::system_error);
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierCopy) {
    const TemporaryFolder folder;
    Files::Replace(folder / "slot", "first", Durability::Cached);
    const auto first = Files::SetAside(folder / "slot");
    Files::Replace(folder / "slot", "second", Durability::Cached);
    const auto second = Files::SetAside(folder / "slot");
    EXPECT_EQ(Files::ReadText(first), "first");
    EXPECT_EQ(Files::ReadText(second), "second");
}

TEST(Files, OnlyNamesThatStayInTheirFolderArePlain) {
    using namespace std::string_view_literals;
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv}) EXPECT_FALSE(Files::IsPlainName(name));
    for (const auto name : {"savedata0"sv, "..."sv, "玩家"sv}) EXPECT_TRUE(Files::IsPlainName(name));
}

} // namespace
} // namespace Quorin

#include "framework/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <optional>

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void Write(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "left";
}

/// A name of this process alone, so that runs beside it do not wait for it. The named folder goes at the end.
class NamedFolder : public testing::Test {
protected:
    ~NamedFolder() override {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    const std::string name = "quorin-folder-test-" + std::to_string(getpid());
    const fs::path path = fs::temp_directory_path() / (name + "-" + std::to_string(geteuid()));
};

TEST_F(NamedFolder, IsTheSameEachTimeAndStartsEmptyWhateverWasLeftInIt) {
    {
        const TemporaryFolder first(name);
        EXPECT_EQ(first.Path, path);
        Write(first / "data/0/slot");
    }
    EXPECT_TRUE(fs::is_empty(path));

    // As a holder that was killed leaves it, with a file it could not write.
    Write(path / "data/0/slot");
    fs::permissions(path / "data/0/slot", fs::perms::owner_write, fs::perm_options::remove);
    Write(path / "log");
    const TemporaryFolder second(name);
    EXPECT_TRUE(fs::is_empty(second.Path));
}

TEST_F(NamedFolder, IsHeldByOneAtATime) {
    std::optional<TemporaryFolder> first(std::in_place, name);
    Write(*first / "first");
    auto second = std::async(std::launch::async, [this] {
        const TemporaryFolder folder(name);
        return fs::is_empty(folder.Path);
    });
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    EXPECT_TRUE(fs::exists(*first / "first"));
    first.reset();
    EXPECT_TRUE(second.get());
}

// Deleted or replaced while held, the name is no longer the holder's: it neither empties what now bears it nor lets
// one that was waiting take it from whoever holds it now.
TEST_F(NamedFolder, AFolderReplacedWhileHeldIsNoLongerTheHolders) {
    std::optional<TemporaryFolder> first(std::in_place, name);
    auto second = std::async(std::launch::async, [this] {
        const TemporaryFolder folder(name);
        return fs::exists(folder / "third's");
    });
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    const fs::path replaced = path.string() + "-replaced";
    fs::rename(path, replaced);
    std::optional<TemporaryFolder> third(std::in_place, name);
    Write(*third / "third's");

    first.reset();
    EXPECT_TRUE(fs::exists(*third / "third's"));
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    third.reset();
    EXPECT_FALSE(second.get());
    fs::remove_all(replaced);
}

TEST_F(NamedFolder, IsNeverALinkToAnotherFolder) {
    const TemporaryFolder elsewhere;
    Write(elsewhere / "kept");
    fs::create_directory_symlink(elsewhere.Path, path);
    EXPECT_THROW(TemporaryFolder{name}, std::system_error);
    EXPECT_TRUE(fs::exists(elsewhere / "kept"));
}

} // namespace
} // namespace Quorin

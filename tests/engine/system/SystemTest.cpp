/*
 * Checks what the program keeps on disk and takes from its surroundings: preferences, device id,
 * log, crash report, data folder, language and web addresses. Each test works in a temporary
 * folder of its own and captures the log. Most write files or environment variables first, then
 * construct a System or LogFile and look at what it read, moved or removed. Restarts of the
 * program are played by constructing such an object again on the same folder.
 */
#include "engine/system/System.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/system/CrashHandler.h"
#include "engine/system/Device.h"
#include "engine/system/LogFile.h"
#include "framework/Files.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::HasSubstr;

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, not left empty. Two objects for the
    // same name undo each other correctly because locals are destroyed in reverse order.
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name has to outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> before;
};

struct SystemTest : testing::Test {
    TemporaryFolder folder;
    CapturedLog log;
};

TEST_F(SystemTest, PreferencesAndTheDeviceIdOutliveTheProgram) {
    std::string id;
    {
        System first(folder / "new");
        id = first.DeviceId();
        first.Preferences.SetInt("Count", -3);
        first.Preferences.SetFloat("Volume", 1);
        first.Preferences.SetString("Name", "\"名\"\n");
        first.Preferences.SetInt("Gone", 1);
        first.Preferences.DeleteKey("Gone");
    }
    // The first System is gone by now, so what this one knows has to come from the folder.
    System second(folder / "new");
    EXPECT_EQ(second.Preferences.GetInt("Count"), -3);
    EXPECT_EQ(second.Preferences.GetFloat("Volume"), 1);
    EXPECT_EQ(second.Preferences.GetString("Name"), "\"名\"\n");
    // A value of another type counts as absent: the text is not converted, and the caller's
    // default of 7 comes back.
    EXPECT_EQ(second.Preferences.GetInt("Name", 7), 7);
    EXPECT_FALSE(second.Preferences.HasKey("Gone"));
    EXPECT_EQ(second.DeviceId(), id);
    EXPECT_NE(System(folder / "other").DeviceId(), id);
}

TEST_F(SystemTest, BrokenPreferencesAreSetAsideNotOverwritten) {
    Files::Replace(folder / "preferences.json", "{\"Count\": 1", Files::Durability::Cached);
    System(folder.Path).Preferences.SetInt("Count", 2);
    // Two entries: the cut-off file under another name and the newly saved preferences.json.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 2);
    EXPECT_EQ(log.Warnings.size(), 1u);
}

// A kill during a save leaves a temporary beside the file it was to replace, wherever that lies: the start removes each
// one, and nothing else, nor anything behind a link.
TEST_F(SystemTest, AStartRemovesEveryStaleTemporaryAndNothingElse) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    // Seen through the link made below, this file lies at data/linked/.kept.new, where its name
    // and depth match those of a stale one. It survives only if links are not followed.
    Files::Replace(elsewhere / ".kept.new", "not the game's", Files::Durability::Cached);
    const std::vector<std::string> stale = {".preferences.json.new", "accounts/.someone.account.new",
                                            "data/.setting.new", "data/0/.achv.new", "data/0/.savedata1task.new"};
    // Each of these misses the pattern by one thing: no leading dot, nothing between the dot and
    // ".new", or a folder too deep.
    const std::vector<std::string> kept = {"savedata1.new", "data/0/savedata1.new", "data/0/.new",
                                           "data/0/deep/.x.new"};
    for (const auto& name : stale) Files::Replace(folder / name, "cut short", Files::Durability::Cached);
    for (const auto& name : kept) Files::Replace(folder / name, "the player's own", Files::Durability::Cached);
    // This has to follow the writes above, which create the data folder that holds the link.
    fs::create_directory_symlink(elsewhere.Path, folder / "data/linked");

    const System system(folder.Path);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::exists(elsewhere / ".kept.new"));
}

// A value that no preference can hold is neither read as infinity nor lost at the next save.
TEST_F(SystemTest, PreferencesOutOfRangeAreKeptAsTheyAre) {
    // "Huge" and "Low" exceed what a float can hold (about 3.4e38), "Wide" exceeds the largest
    // 32-bit int, 2147483647, and "Flag" is no number.
    Files::Replace(folder / "preferences.json",
                   R"({"Huge": 1e300, "Wide": 3000000000, "Low": -1e39, "Flag": true, "Volume": 0.5, "Count": -7})",
                   Files::Durability::Cached);
    {
        System system(folder.Path);
        for (const char* key : {"Huge", "Wide", "Low", "Flag"}) {
            // "Wide" gives the default here too, although a float could hold 3000000000 roughly.
            EXPECT_EQ(system.Preferences.GetFloat(key, 2), 2) << key;
            EXPECT_EQ(system.Preferences.GetInt(key, 2), 2) << key;
        }
        EXPECT_EQ(system.Preferences.GetFloat("Volume"), 0.5f);
        EXPECT_EQ(system.Preferences.GetInt("Count"), -7);
        // A change to one key makes the file be written anew, which is where the unreadable values
        // of the others could get lost.
        system.Preferences.SetInt("Count", 3);
        // Setting a key whose value could not be read replaces that value.
        system.Preferences.SetInt("Wide", 4);
    }
    const auto text = Files::ReadText(folder / "preferences.json").value();
    EXPECT_THAT(text, AllOf(HasSubstr("\"Huge\": 1e+300"), HasSubstr("\"Low\": -1e+39"), HasSubstr("\"Flag\": true"),
                            HasSubstr("\"Wide\": 4"), HasSubstr("\"Count\": 3")));
    // JSON has no infinity, and a writer given one may put null in its place.
    EXPECT_THAT(text, testing::Not(HasSubstr("null")));
    EXPECT_TRUE(log.Warnings.empty());
}

TEST_F(SystemTest, OpensOnlyWebAddresses) {
    System system(folder.Path);
    std::vector<std::string> opened;
    // Stands in for the real browser, so that nothing is opened and each address let through is
    // recorded.
    system.Browser = [&](const std::string& url) { return opened.push_back(url), true; };
    // Refused are another scheme, a command-line option, addresses without a host, and those with
    // a space or line break in them.
    for (const char* url : {"file:///etc/passwd", "--help", "http://", "https:///x", "http://a b", "http://a\n", ""})
        EXPECT_FALSE(system.OpenUrl(url)) << url;
    EXPECT_TRUE(system.OpenUrl("https://example.org/?a=$(b)"));
    // The characters a shell would expand arrive unchanged.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=$(b)"));
}

TEST_F(SystemTest, FollowsTheUsersEnvironment) {
    // LANGUAGE may list several languages separated by colons; the first decides, so "zh_TW:en" is
    // Chinese.
    const std::pair<const char*, const char*> languages[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                             {"zh_TW:en", "ChineseTraditional"},
                                                             {"en_GB", "English"},
                                                             {"de", "Unknown"}};
    for (const auto& [locale, name] : languages) {
        const Variable language("LANGUAGE", locale);
        EXPECT_EQ(Device::Language(), name);
    }

    const Variable home("HOME", folder.Path.c_str());
    // The XDG rules ask for absolute paths. A relative one is ignored, and the folder below HOME
    // is used instead.
    const Variable relative("XDG_DATA_HOME", "data");
    // An empty path makes System choose the data folder from the environment.
    EXPECT_EQ(System({}).DataFolder, folder / ".local/share/quorin");
    const Variable absolute("XDG_DATA_HOME", (folder / "data").c_str());
    EXPECT_EQ(System({}).DataFolder, folder / "data/quorin");
}

TEST_F(SystemTest, TheLogIsOnDiskAtOnceAndTheLastRunsIsKept) {
    for (const char* message : {"first run", "second run"}) {
        const LogFile file(folder.Path);
        Log::Write(LogType::Log, message, "detail");
        // Read while the LogFile is still open, so the message cannot be waiting in a buffer. In
        // the second round the text also shows that the log began anew.
        EXPECT_EQ(Files::ReadText(folder / "Player.log"), message + std::string("\ndetail\n"));
    }
    // The second LogFile moved the first one's text here before starting its own.
    EXPECT_EQ(Files::ReadText(folder / "Player-prev.log"), "first run\ndetail\n");
    // As private as the saves, also when an earlier version left it readable by all.
    std::filesystem::permissions(folder / "Player.log", std::filesystem::perms::all);
    const LogFile file(folder.Path);
    EXPECT_EQ(std::filesystem::status(folder / "Player.log").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The name makes it run first, before any drawing has started threads that a fork would lose.
using SystemDeathTest = SystemTest;

TEST_F(SystemDeathTest, ACrashLeavesItsCauseAndStackBehind) {
    const auto crash = [&] {
        InstallCrashHandler(folder / "crash.txt");
        try {
            throw std::runtime_error("out of cards");
        } catch (...) {
            // Called inside the handler, where the exception is still the current one, so that its
            // message can be found and written down.
            std::terminate();
        }
    };
    // The crash happens in a child process, so neither the installed handler nor the abort touches
    // this one. The report reaches it through the folder on disk.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    // A missing report turns into empty text and fails the match instead of throwing. "[0x" is how
    // the address in a stack line begins.
    EXPECT_THAT(Files::ReadText(folder / "crash.txt").value_or(""), AllOf(HasSubstr("out of cards"), HasSubstr("[0x")));
}

} // namespace
} // namespace Quorin

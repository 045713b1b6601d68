/*
 * Checks the text that `LogHelper` and `PlayerOpLog` leave in their files, byte for byte. A
 * `ManualClock` fixes the time, so file names and time stamps are known beforehand.
 */
#include <gmock/gmock.h>

#include "framework/Clock.h"
#include "framework/Files.h"
#include "framework/LogHelper.h"
#include "framework/PlayerOpLog.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using namespace std::chrono;

class FileLog : public testing::Test {
protected:
    FileLog() {
        // 06:22:05.007 plus the offset of eight hours gives the 14:22:05 of the file's name. `log`
        // is built before this body runs, so the name must come from the clock at the first line.
        clock.Now = sys_days(2024y / May / 3) + 6h + 22min + 5s + 7ms;
        clock.Offset = 8h;
    }
    std::optional<std::string> Written() const { return Files::ReadText(folder / "TessorLog/2024_05_03T14_22_05.log"); }

    TemporaryFolder folder;
    ManualClock clock;
    LogHelper log{folder.Path, clock};
};

TEST_F(FileLog, WritesEveryLineToTheFileNamedForTheFirst) {
    log.Log("{first}");
    clock.Advance(61s);
    log.LogWarning("tag", "text");
    log.EnableTime = false;
    log.LogFromHestle("plain", "", LogType::Log);
    log.LogFromHestle("dropped", "", LogType::Warning);
    // Stops plain lines but not errors and exceptions, whereas `EnableSave` below stops errors
    // too.
    log.EnableLog = false;
    log.Log("dropped");
    log.LogError("tag", "{1} of {0}", 3, "one");
    log.LogFromHestle("boom", "here", LogType::Exception);
    log.EnableSave = false;
    log.LogError("dropped");

    EXPECT_EQ(Written(),
              "[I]14:22:05.007 {first}\n"
              "[W]14:23:06.007 tag::text\n"
              "[I]Log From Hestle:[Info]plain\n"
              "[E]tag::one of 3\n"
              "[E]Log Exception From Hestle:[Info]boom\n[StackTrace]:here\n");
}

TEST_F(FileLog, AFailureToOpenIsReportedOnceAndTheNextLineTriesAgain) {
    const CapturedLog stream;
    Subscriptions subscriptions;
    // The log hears its own failure report, so reporting must not set off another attempt and
    // another report.
    subscriptions.Listen(Log::Received(), &log, &LogHelper::LogFromHestle);
    // A file of that name keeps the log's folder from being created.
    Files::Replace(folder / "TessorLog", "in the way", Files::Durability::Cached);
    log.Log("lost");
    EXPECT_THAT(stream.Messages, testing::ElementsAre(testing::StartsWith("LogToCache() ")));

    std::filesystem::remove(folder / "TessorLog");
    log.Log("kept");
    EXPECT_EQ(Written(), "[I]14:22:05.007 kept\n");
}

TEST(PlayerOpLog, IsSavedAsOneLengthPrefixedText) {
    const TemporaryFolder folder;
    const auto saved = [&] {
        PlayerOpLog::SaveLog(folder.Path);
        return Files::ReadText(folder / "playeroplog.txt");
    };
    PlayerOpLog::ClearLog();
    PlayerOpLog::AddLog("click");
    PlayerOpLog::AddLog(std::string(193, 'x'));
    // The length comes seven bits a byte, lowest first: 0xC8 gives 72 and 0x01 gives 128, together
    // 200, which is 6 for `click` and its line break plus 194 for the other line.
    EXPECT_EQ(saved(), fmt::format("\xC8\x01{}\n{}\n", "click", std::string(193, 'x')));
    PlayerOpLog::ClearLog();
    EXPECT_EQ(saved(), std::string(1, '\0'));
}

} // namespace
} // namespace Quorin

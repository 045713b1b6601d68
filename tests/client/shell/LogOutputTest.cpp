/*
 * Logs a few entries and checks that the console on screen and the run's log file agree:
 * information and errors arrive in both, a warning in neither. Both mark the error as information
 * too; the console joins its entries without a break, while the file starts the next one on a new
 * line.
 */
#include "client/shell/reporting/LogOutput.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/Files.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class LogOutputTest : public ClientTest {
protected:
    // Whatever was logged before the test body is cleared, so that Shown() begins empty.
    LogOutputTest() { Console().ClearBtn->Clicked(); }

    static LogOutput& Console() { return *Scene::Instance().Root().GetAllInChildren<LogOutput>(true).at(0); }
    static std::string Shown() { return Console().OutputTxt->GetText(); }

    /// The run's one file log.
    std::string Written() const {
        // Takes the first entry that the folder yields, in no promised order, so a second file
        // there would make the result unpredictable.
        const fs::directory_iterator files(game.Folder / "TessorLog");
        return Files::ReadText(fs::begin(files)->path()).value_or("");
    }
};

TEST_F(LogOutputTest, ShowsWhatIsLoggedJoinedAndWritesEachAsInformation) {
    Log::Info("first");
    Log::Warning("unseen");
    Log::Info("second");
    Log::Write(LogType::Error, "boom", "here");
    TakeErrors();

    EXPECT_EQ(Shown(),
              "Log From Hestle:[Info]firstLog From Hestle:[Info]second"
              "Log Error From Hestle:[Info]boom\n[StackTrace]:here");
    const std::string file = Written();
    EXPECT_THAT(file, HasSubstr(" Log From Hestle:[Info]first\n[I]"));
    EXPECT_THAT(file, HasSubstr(" Log Error From Hestle:[Info]boom\n[StackTrace]:here\n"));
    EXPECT_THAT(file, Not(HasSubstr("unseen")));
    EXPECT_THAT(file, Not(HasSubstr("[E]")));

    Console().ClearBtn->Clicked();
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace Quorin

#include <gmock/gmock.h>

#include "client/shell/app/GameApp.h"
#include "data/reader/DataError.h"
#include "framework/Clock.h"
#include "framework/Files.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::HasSubstr;

// The window that says so is gone once the player closes it: the log is what is left to send with a bug report.
TEST(Start, ABrokenTableIsInThePlayersLog) {
    const TemporaryFolder folder;
    const CapturedLog log;
    ManualClock clock;
    AssetStore tables;
    tables.Override("Config/HardCoreSetting", R"({"DaySpan": []})");
    EXPECT_THROW(GameApp({.DataFolder = folder.Path, .Headless = true}, clock, {}, tables), DataError);
    EXPECT_THAT(Files::ReadText(folder / "Player.log").value_or(""),
                HasSubstr("table Config/HardCoreSetting, row DaySpan, field DaySpan"));
    EXPECT_EQ(log.Errors.size(), 1u);
}

} // namespace
} // namespace Quorin

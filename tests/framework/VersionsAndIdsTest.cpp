/*
 * Checks the comparison of dotted versions and the identifiers made of a clock's second and a
 * running count.
 */
#include <gmock/gmock.h>

#include "framework/Clock.h"
#include "framework/GameVersion.h"
#include "framework/UniqueID.h"

namespace Quorin {

TEST(GameVersion, HigherNeedsEveryNumberToBeAtLeastAsHigh) {
    for (const char* version : {"1.1.5", "1.10.5", "2.1.12"}) EXPECT_TRUE(GameVersion::Higher(version, "1.1.5"));
    // 1.2.0 fails by its last number, 0 against 5, though its second is higher; a differing count
    // of numbers fails too.
    for (const char* version : {"1.2.0", "2.0.5", "1.1", "1.1.5.0", ""}) {
        EXPECT_FALSE(GameVersion::Higher(version, "1.1.5")) << version;
    }
    EXPECT_THROW(GameVersion::Higher("1.1x.0", "1.1.0"), std::invalid_argument);
}

TEST(UniqueID, CountsWithinEachLocalSecond) {
    using namespace std::chrono;
    ManualClock clock;
    clock.Now = sys_days(2020y / January / 2);
    clock.Offset = 1h;
    // A day and the hour of the offset since 2020 began in local time: 86400 + 3600 seconds.
    EXPECT_EQ(UniqueID::Create(clock), "90000_0");
    clock.Advance(999ms);
    EXPECT_EQ(UniqueID::Create(clock), "90000_1");
    clock.Advance(1ms);
    EXPECT_EQ(UniqueID::Create(clock), "90001_0");

    EXPECT_THAT(UniqueID::Creat32(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(UniqueID::Creat32(), UniqueID::Creat32());
}

} // namespace Quorin

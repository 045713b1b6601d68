/*
 * Checks the conversion from clock to count, and the day and week comparisons on fixed dates, with
 * the hour at which a day begins either passed in or built in.
 */
#include "framework/TimeUtils.h"

#include <gtest/gtest.h>

namespace Quorin::TimeUtils {
namespace {

using namespace std::chrono;

/// A time in January 2024, which began on a Monday.
DateTime At(int day, int hour, int minute = 0) {
    return local_days(2024y / January / day) + hours(hour) + minutes(minute);
}

TEST(TimeUtils, CountsLocalTimeFromTheYearOne) {
    ManualClock clock;
    clock.Now = Clock::UtcTime(1999ms);
    clock.Offset = 1h;
    // 1.999 s of UTC and an hour's offset make 3601.999 s since 1970 began; the count of seconds
    // is cut, not rounded.
    EXPECT_EQ(NowSecond(clock), 62135596800 + 3601);
    EXPECT_EQ(Now(clock), 62135596800000 + 3601999);
}

TEST(TimeUtils, DaysStartAtTheGivenTime) {
    EXPECT_TRUE(IsDifferentDay_5OClock(At(1, 4, 59), At(1, 5)));
    EXPECT_FALSE(IsDifferentDay_5OClock(At(1, 5), At(2, 4, 59)));
    EXPECT_TRUE(IsDifferentDay_0Oclock(At(1, 23, 59), At(2, 0)));
    EXPECT_TRUE(IsDifferentDay_OnClock(At(1, 5, 29), At(1, 5, 30), 5, 30));
    EXPECT_EQ(DaysBetweenTwoDateTime(At(1, 23), At(2, 1), 0), 1);
    EXPECT_EQ(DaysBetweenTwoDateTime(At(1, 23), At(2, 1), 5), 0);
    // Dates are subtracted, not spans of 24 hours: from the 4th at 1:00 back to the 1st at 23:00
    // is only 50 hours, yet -3 days.
    EXPECT_EQ(DaysBetweenTwoDateTime(At(4, 1), At(1, 23), 0), -3);
}

TEST(TimeUtils, WeeksTurnAsMondayBegins) {
    EXPECT_FALSE(IsDifferentWeek(At(1, 6), At(1, 20), 5));
    EXPECT_FALSE(IsDifferentWeek(At(1, 6), At(8, 4), 5));
    EXPECT_TRUE(IsDifferentWeek(At(8, 4), At(8, 5), 5));
    EXPECT_TRUE(IsDifferentWeek(At(3, 6), At(10, 6), 5));
    // The order of the arguments matters: an earlier second time does not count as another week.
    EXPECT_FALSE(IsDifferentWeek(At(10, 6), At(3, 6), 5));
    EXPECT_TRUE(IsInSameWeek(At(1, 0), At(7, 23)));
    EXPECT_FALSE(IsInSameWeek(At(7, 23), At(8, 1)));
}

} // namespace
} // namespace Quorin::TimeUtils

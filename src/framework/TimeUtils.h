#pragma once

#include <cstdint>

#include "framework/Clock.h"

/// Readings and calendar comparisons, all in local time. `onHours` is the hour at which a new day starts.
namespace Quorin::TimeUtils {

using DateTime = Clock::LocalTime;

/// Whole milliseconds since 0001-01-01 00:00.
std::int64_t Now(const Clock& clock);
/// Whole seconds since 0001-01-01 00:00.
std::int64_t NowSecond(const Clock& clock);
DateTime NowDate(const Clock& clock);

bool IsDifferentDay_OnClock(DateTime dt1, DateTime dt2, int onHours, int onMin = 0);
bool IsDifferentDay_0Oclock(DateTime dt1, DateTime dt2);
bool IsDifferentDay_5OClock(DateTime dt1, DateTime dt2);
/// Negative when `dt2` falls on an earlier day.
int DaysBetweenTwoDateTime(DateTime dt1, DateTime dt2, int onHours);

/// Weeks start on Monday. Both expect the earlier time first, and take any other pair for one week.
bool IsDifferentWeek(DateTime dt1, DateTime dt2, int onHours);
bool IsInSameWeek(DateTime dtmS, DateTime dtmE);

} // namespace Quorin::TimeUtils

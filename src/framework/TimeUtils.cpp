/*
 * Turns clock readings into counts since year 1 and compares times by calendar day or week. The
 * comparisons all rest on `DayOf`, so the day and week checks agree on where a day begins.
 */
#include "framework/TimeUtils.h"

namespace Quorin::TimeUtils {
namespace {

using namespace std::chrono;

constexpr local_days FirstDay(year(1) / January / 1);

local_days DayOf(DateTime time, minutes dayStart) {
    // With a day start of 5:00, 04:59 on the 2nd becomes 23:59 on the 1st and so counts as the
    // 1st.
    return floor<days>(time - dayStart);
}

} // namespace

std::int64_t Now(const Clock& clock) {
    return floor<milliseconds>(clock.LocalNow() - FirstDay).count();
}

std::int64_t NowSecond(const Clock& clock) {
    return floor<seconds>(clock.LocalNow() - FirstDay).count();
}

DateTime NowDate(const Clock& clock) {
    return clock.LocalNow();
}

bool IsDifferentDay_OnClock(DateTime dt1, DateTime dt2, int onHours, int onMin) {
    const minutes dayStart = hours(onHours) + minutes(onMin);
    return DayOf(dt1, dayStart) != DayOf(dt2, dayStart);
}

bool IsDifferentDay_0Oclock(DateTime dt1, DateTime dt2) {
    return IsDifferentDay_OnClock(dt1, dt2, 0);
}

bool IsDifferentDay_5OClock(DateTime dt1, DateTime dt2) {
    return IsDifferentDay_OnClock(dt1, dt2, 5);
}

int DaysBetweenTwoDateTime(DateTime dt1, DateTime dt2, int onHours) {
    return static_cast<int>((DayOf(dt2, hours(onHours)) - DayOf(dt1, hours(onHours))).count());
}

bool IsDifferentWeek(DateTime dt1, DateTime dt2, int onHours) {
    // Weekday subtraction wraps modulo 7, from 0 for Monday to 6 for Sunday. A Wednesday gives 2,
    // so a `dt1` three days earlier, on Sunday, lies in another week.
    const days sinceMonday = weekday(DayOf(dt2, hours(onHours))) - Monday;
    return DaysBetweenTwoDateTime(dt1, dt2, onHours) > sinceMonday.count();
}

bool IsInSameWeek(DateTime dtmS, DateTime dtmE) {
    return !IsDifferentWeek(dtmS, dtmE, 0);
}

} // namespace Quorin::TimeUtils

/*
 * Decides how long an account may play on a date and whether the hour is banned. Holidays are
 * looked for by solar date, then by lunar date, then as Qingming; lunar dates come from a small
 * table of corrections, or else from ICU. Apart from the overload that asks the device's clock,
 * the functions work from their arguments alone.
 */
#include "client/account/playtime/AntiGameTimeHelper.h"

#include <unicode/ucal.h>

#include <algorithm>

#include "client/shell/app/GameCore.h"
#include "framework/Assert.h"

namespace Quorin::AntiGameTimeHelper {
namespace {

using namespace std::chrono;

/// A month whose new moon falls so close to midnight that ICU begins it a day away from the published calendar.
struct Correction {
    year_month_day FirstDay;
    int Month;
    int Length;
};

constexpr std::array Corrections{Correction{2027y / 2 / 6, 1, 30}, Correction{2030y / 1 / 4, 12, 30},
                                 Correction{2030y / 2 / 3, 1, 29}};

LunisolarDate AskIcu(local_days day) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCalendar, decltype(&ucal_close)> calendar(
        ucal_open(u"GMT", -1, "zh@calendar=chinese", UCAL_DEFAULT, &status), ucal_close);
    FC::Assert(U_SUCCESS(status), "the Chinese calendar is missing");
    // Noon GMT lies half a day from either date change, so the calendar, which runs in GMT, reads
    // the intended day.
    ucal_setMillis(calendar.get(), duration<double, std::milli>(day.time_since_epoch() + 12h).count(), &status);
    const auto field = [&](UCalendarDateFields name) { return ucal_get(calendar.get(), name, &status); };
    // ICU counts months from 0, LunisolarDate from 1.
    return {field(UCAL_MONTH) + 1, field(UCAL_DATE), field(UCAL_IS_LEAP_MONTH) != 0};
}

MonthDay MonthDayOf(Clock::LocalTime date) {
    const year_month_day solar(floor<days>(date));
    return {static_cast<unsigned>(solar.month()), static_cast<unsigned>(solar.day())};
}

} // namespace

int TodayValidTime(bool visitor, Clock::LocalTime date) {
    if (visitor) return VisitorTotalTime;
    return CheckIfTodayIsHoliday(date) ? DaliyTime_Holiday : DaliyTime_Normal;
}

int TodayValidTime(bool visitor) {
    return TodayValidTime(visitor, GameCore::Instance().Clock.LocalNow());
}

bool CheckIfTodayIsHoliday(Clock::LocalTime date) {
    if (std::ranges::count(SolarHolidays, MonthDayOf(date)) > 0) return true;
    const LunisolarDate lunar = SolarToChineseLunisolarDate(date);
    // Without the leap test, a repeated month would bring its holidays twice.
    if (!lunar.IsLeap && std::ranges::count(LunisolarHolidays, MonthDay(lunar.Month, lunar.Day)) > 0) return true;
    return IsQingming(date);
}

bool CheckIfTodayIsHoliday(std::int64_t ticks) {
    // Ten ticks make a microsecond, so 864,000,000,000 ticks are one day and give 2 January of
    // year 1.
    return CheckIfTodayIsHoliday(local_days(1y / 1 / 1) + microseconds(ticks / 10));
}

bool LimitTimeSpan(Clock::LocalTime date) {
    const hours hour = floor<hours>(date - floor<days>(date));
    // The hour is cut down: 21:59 gives 21 and is allowed, 22:00 gives 22 and is not; 07:59 is
    // still banned, 08:00 is free.
    return hour > 21h || hour < 8h;
}

LunisolarDate SolarToChineseLunisolarDate(Clock::LocalTime date) {
    const local_days day = floor<days>(date);
    for (const Correction& known : Corrections) {
        // Days since the month began, from 0: 8 February 2027 gives 2, and so the third day of
        // month 1.
        const int index = static_cast<int>((day - local_days(known.FirstDay)).count());
        if (index >= 0 && index < known.Length) return {known.Month, index + 1};
    }
    return AskIcu(day);
}

bool IsQingming(Clock::LocalTime date) {
    const int y = static_cast<int>(year_month_day(floor<days>(date)).year()) % 100;
    const int leapDays = y / 4;
    // The cast drops the fraction. For 2024, 24 * 0.2422 + 4.81 - 6 is 4.62, so 4 April; 2027
    // gives 5.35, so 5 April.
    return MonthDayOf(date) == MonthDay(4, static_cast<int>(y * 0.2422 + 4.81 - leapDays));
}

} // namespace Quorin::AntiGameTimeHelper

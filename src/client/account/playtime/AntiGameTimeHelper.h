#pragma once

#include <array>

#include "framework/Clock.h"

/// The daily allowances of play, in milliseconds, and the calendar of the holidays on which they are longer.
namespace Quorin::AntiGameTimeHelper {

inline constexpr int DaliyTime_Normal = 5'400'000;
inline constexpr int DaliyTime_Holiday = 10'800'000;
inline constexpr int VisitorTotalTime = 3'600'000;
/// Between the server's warnings.
inline constexpr int WarnInterval = 1'800'000;

using MonthDay = std::pair<int, int>;
inline constexpr std::array<MonthDay, 5> SolarHolidays{{{1, 1}, {5, 1}, {10, 1}, {10, 2}, {10, 3}}};
inline constexpr std::array<MonthDay, 5> LunisolarHolidays{{{1, 1}, {1, 2}, {1, 3}, {5, 5}, {8, 15}}};

struct LunisolarDate {
    /// A leap month repeats the number of the month before it.
    int Month = 0;
    int Day = 0;
    bool IsLeap = false;

    bool operator==(const LunisolarDate&) const = default;
};

int TodayValidTime(bool visitor, Clock::LocalTime date);
/// By the device's date.
int TodayValidTime(bool visitor);
bool CheckIfTodayIsHoliday(Clock::LocalTime date);
/// In units of 100 ns from the year 1, as the server counts.
bool CheckIfTodayIsHoliday(std::int64_t ticks);
/// The night ban, from 22:00 to 08:00.
bool LimitTimeSpan(Clock::LocalTime date);
LunisolarDate SolarToChineseLunisolarDate(Clock::LocalTime date);
bool IsQingming(Clock::LocalTime date);

} // namespace Quorin::AntiGameTimeHelper

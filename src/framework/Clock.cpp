/*
 * Reads the system's clocks in whole microseconds, and makes seeds by scrambling a count of calls
 * added to the time or to a fixed seed.
 */
#include "framework/Clock.h"

#include <ctime>

namespace Quorin {
namespace {

/// Neighbouring inputs must give unrelated seeds, or their generators would start alike.
int Scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 31 of the 64 bits, so the int is never negative.
    return static_cast<int>(value >> 33);
}

} // namespace

Clock::UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes summer time when it is in force; 3600 for one hour ahead of UTC.
    return std::chrono::seconds(local.tm_gmtoff);
}

Clock::Duration SystemClock::Uptime() const {
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

int SystemClock::NextSeed() {
    // The count sets apart calls that fall within one microsecond.
    return Scramble(static_cast<std::uint64_t>(UtcNow().time_since_epoch().count()) + ++seedsGiven);
}

int ManualClock::NextSeed() {
    // Seed above, count below: seed 1 first scrambles 2^32 + 1, which no other seed reaches.
    return Scramble((std::uint64_t{seed} << 32) + ++seedsGiven);
}

} // namespace Quorin

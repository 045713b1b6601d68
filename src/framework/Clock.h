#pragma once

#include <chrono>
#include <cstdint>

namespace Quorin {

/// The source of wall time, elapsed time and unrepeatable seeds. Whoever needs one is handed it.
class Clock {
public:
    using Duration = std::chrono::microseconds;
    using UtcTime = std::chrono::sys_time<Duration>;
    using LocalTime = std::chrono::local_time<Duration>;

    virtual ~Clock() = default;

    virtual UtcTime UtcNow() const = 0;
    /// How far the player's time zone is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
    /// Time since an arbitrary moment. It never jumps, whatever is done to the date.
    virtual Duration Uptime() const = 0;
    /// A non-negative seed for a generator that need not repeat.
    virtual int NextSeed() = 0;

    LocalTime LocalNow() const { return LocalTime(UtcNow().time_since_epoch() + UtcOffset()); }
};

class SystemClock final : public Clock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
    Duration Uptime() const override;
    int NextSeed() override;

private:
    std::uint32_t seedsGiven = 0;
};

/// Stands still until it is advanced, and gives the same seeds every time: for tests and tools.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int seed = 1) : seed(static_cast<std::uint32_t>(seed)) {}

    UtcTime Now = std::chrono::sys_days(std::chrono::year(2025) / 6 / 11) + std::chrono::hours(12);
    std::chrono::seconds Offset{0};

    void Advance(Duration time) {
        Now += time;
        uptime += time;
    }

    UtcTime UtcNow() const override { return Now; }
    std::chrono::seconds UtcOffset() const override { return Offset; }
    Duration Uptime() const override { return uptime; }
    int NextSeed() override;

private:
    Duration uptime{0};
    std::uint32_t seed;
    std::uint32_t seedsGiven = 0;
};

} // namespace Quorin

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The seeded generator behind everything that must replay: subtractive, over a lagged table. Saves and replays
/// depend on every bit of its sequence and on how many draws each operation takes.
class SRandom : public SerializableData {
public:
    /// Stored with the state. Setting it does not reseed.
    int Seed = 0;

    /// Seeded from the millisecond tick counter.
    SRandom();
    explicit SRandom(int seed);

    /// One draw, in [0, 1). For a very few seeds it can be exactly 1 or just below 0: index with `NextIndex`.
    virtual double Sample();
    double NextDouble() { return Sample(); }
    int Next();

    /// In [0, maxValue). Always draws.
    int Next(int maxValue);

    /// In [minValue, maxValue). Does not draw when there are fewer than two values to choose from.
    int Next(int minValue, int maxValue);
    int Next100() { return Next(0, 100); }
    void NextBytes(std::span<std::uint8_t> buffer);

    /// How many draws this object has made; not stored. Tells a check whether chance had a say in some step.
    std::uint64_t Draws() const { return draws; }

    /// `Next(minValue, maxValue)`, held inside the range whatever the seed.
    int NextIndex(int minValue, int maxValue);
    int NextIndex(std::size_t count) { return NextIndex(0, static_cast<int>(count)); }

protected:
    void Sync() override;

private:
    static constexpr int MBIG = 2147483647;
    static constexpr int MSEED = 161803398;
    static constexpr int TableSize = 56;

    static int Difference(int a, int b);
    /// `Difference` of the four entries from `at` on and the four from `from` on, into the first four.
    void TakeInFour(int at, int from);

    std::uint64_t draws = 0;
    int inext = 0;
    int inextp = 31;
    std::array<int, TableSize> seedArray{}; ///< Entry 0 is unused.
};

} // namespace Quorin

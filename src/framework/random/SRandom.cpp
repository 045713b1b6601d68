#include "framework/random/SRandom.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/Assert.h"

namespace Quorin {
namespace {

int TickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace

SRandom::SRandom() : SRandom(TickCount()) {}

SRandom::SRandom(int seed) : Seed(seed) {
    constexpr int Last = TableSize - 1;
    int mj = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    int mk = 1;
    seedArray[Last] = mj;
    // Entry 21 * i % Last for i from 1, looked up rather than worked out: seeding happens for every enchantment made.
    static constexpr auto Places = [] {
        std::array<std::uint8_t, Last - 1> places{};
        for (int i = 1; i < Last; ++i) places[i - 1] = static_cast<std::uint8_t>(21 * i % Last);
        return places;
    }();
    for (const std::uint8_t at : Places) {
        seedArray[at] = mk;
        const int next = Difference(mj, mk);
        mj = mk;
        mk = next;
    }
    // Each entry takes in entry 1 + (i + 30) % Last, in the same order: i + 31 up to 24, then i - 24. No entry
    // takes in one of the four before it, so four at a time give the same table: a battle seeds several generators.
    for (int pass = 0; pass < 4; ++pass) {
        int i = 1;
        for (; i + 3 <= 24; i += 4) TakeInFour(i, i + 31);
        for (; i + 3 <= Last; i += 4) TakeInFour(i, i - 24);
        for (; i <= Last; ++i) seedArray[i] = Difference(seedArray[i], seedArray[i - 24]);
    }
}

void SRandom::TakeInFour(int at, int from) {
    using Four = int __attribute__((vector_size(16)));
    Four entries;
    Four taken;
    std::memcpy(&entries, &seedArray[at], sizeof entries);
    std::memcpy(&taken, &seedArray[from], sizeof taken);
    const Four difference = entries - taken;
    // Wraps as `Difference` does, since the build wraps signed arithmetic; the shift fills with the sign.
    const Four fixed = difference + ((difference >> 31) & MBIG);
    std::memcpy(&seedArray[at], &fixed, sizeof fixed);
}

int SRandom::Difference(int a, int b) {
    const int difference = a - b;
    return difference < 0 ? difference + MBIG : difference;
}

double SRandom::Sample() {
    ++draws;
    if (++inext >= TableSize) inext = 1;
    if (++inextp >= TableSize) inextp = 1;
    seedArray[inext] = Difference(seedArray[inext], seedArray[inextp]);
    // Dividing by MBIG instead would change the last bit of some draws.
    return seedArray[inext] * (1.0 / MBIG);
}

int SRandom::Next() {
    return static_cast<int>(Sample() * MBIG);
}

int SRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("Max value is less than min value.");
    return static_cast<int>(Sample() * maxValue);
}

int SRandom::Next(int minValue, int maxValue) {
    if (maxValue < minValue) throw std::out_of_range("Min value is greater than max value.");
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    if (range < 2) return minValue;
    return static_cast<int>(minValue + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

void SRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(static_cast<int>(Sample() * 256.0));
}

int SRandom::NextIndex(int minValue, int maxValue) {
    const int index = Next(minValue, maxValue);
    return minValue == maxValue ? index : std::clamp(index, minValue, maxValue - 1);
}

void SRandom::Sync() {
    if (IsWrite()) {
        W().Write(Seed);
        W().Write(inext);
        W().Write(inextp);
        W().Write(std::vector(seedArray.begin(), seedArray.end()));
        return;
    }

    const int seed = R().ReadInt();
    const int next = R().ReadInt();
    const int partner = R().ReadInt();
    const std::vector<int> table = R().ReadIntArrOrEmpty();
    FC::Assert(table.size() == TableSize, "stored SRandom table does not have 56 entries");
    FC::Assert(std::min(next, partner) >= 0 && std::max(next, partner) < TableSize,
               "stored SRandom index is outside its table");
    Seed = seed;
    inext = next;
    inextp = partner;
    std::ranges::copy(table, seedArray.begin());
}

} // namespace Quorin

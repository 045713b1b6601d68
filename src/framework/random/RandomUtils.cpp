/*
 * Draws numbers, hits, weighted picks and strings from one shared generator, and measures the
 * display width of names. Every draw goes through the generator that `Generator` builds on its
 * first call, so each call here moves the sequence on for all the others. The weighted picks all
 * end in `RandomOne` over a vector, and the two name functions share `WidthOf`, so that measuring
 * and cutting agree.
 */
#include "framework/random/RandomUtils.h"

#include <limits>
#include <numeric>

#include "framework/Assert.h"
#include "framework/Utf8.h"

namespace Quorin::RandomUtils {
namespace {

int WidthOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x10000 ? 2 : 4;
}

} // namespace

SRandom& Generator() {
    static SRandom r;
    return r;
}

Fix64 RandomNext(Fix64 min, Fix64 max) {
    // The upper bound stays exclusive: 0.5 to 0.75 draws a step from 5000 to 7499, so 0.7499 is
    // the largest result.
    const int steps = RandomNext(static_cast<int>(min * 10000), static_cast<int>(max * 10000));
    return Fix64(static_cast<float>(steps) * 0.0001F);
}

bool Hit100Rate(int rate) {
    // The draw is from 1 to 100, so a rate of 30 hits on 1 to 30. Rates of 0 or less and of 100 or
    // more are settled without a draw.
    return rate > 0 && (rate >= 100 || RandomNext(1, 101) <= rate);
}
bool Hit10000Rate(int rate) {
    return rate != 0 && (rate == 10000 || RandomNext(1, 10001) <= rate);
}
bool HitChance(Fix64 ratio) {
    return ratio > 0 && (ratio >= 1 || Fix64(Generator().NextDouble()) <= ratio);
}

int RandomOne(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    const int index = FC::IndexByWeight(weights, Generator().NextIndex(0, total));
    FC::Assert(index >= 0, "Shouldn't reach here");
    return index;
}

int RandomOne(int length, const std::function<int(int)>& funGetProbability) {
    std::vector<int> weights;
    for (int i = 0; i < length; ++i) weights.push_back(funGetProbability(i));
    return RandomOne(weights);
}

std::vector<int> RandomMulti(std::vector<int> rates, int count, bool canRepeat) {
    std::vector<int> picked;
    while (std::ssize(picked) < count) {
        picked.push_back(RandomOne(rates));
        // The list is this function's own copy, so a picked entry can lose its weight without
        // changing the caller's.
        if (!canRepeat) rates[picked.back()] = 0;
    }
    return picked;
}

std::vector<int> RandomNextN(int min, int max, int n) {
    // A free value must exist for each pick, or the probing below would circle for ever.
    FC::Assert(std::int64_t{max} - min >= n, "the range is not big enough");
    std::vector<int> values;
    while (std::ssize(values) < n) {
        int value = Generator().NextIndex(min, max);
        while (FC::Contains(values, value)) value = value == max - 1 ? min : value + 1;
        values.push_back(value);
    }
    return values;
}

std::string GetRandomString(std::string_view prefix) {
    static std::uint64_t seq = 0;
    return fmt::format("{}{}{}", prefix, RandomNext(0, std::numeric_limits<int>::max()), seq++);
}

int NameLength(std::string_view str) {
    int width = 0;
    for (std::size_t position = 0; position < str.size();) width += WidthOf(Utf8::Next(str, position));
    return width;
}

std::string NameLengthCut(std::string_view str, int length) {
    std::size_t kept = 0;
    for (std::size_t position = 0; position < str.size(); kept = position) {
        length -= WidthOf(Utf8::Next(str, position));
        // Leaving here skips the loop's `kept = position`, so the character that did not fit is
        // dropped whole.
        if (length < 0) break;
    }
    return std::string(str.substr(0, kept));
}

} // namespace Quorin::RandomUtils

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/Fix64.h"
#include "framework/random/Picks.h"

/// Randomness that never has to replay, for the main thread only. Rules take an `SRandom` of their own instead.
namespace Quorin::RandomUtils {

/// The shared generator, seeded from the tick counter on first use.
SRandom& Generator();

inline int RandomNext() {
    return Generator().Next();
}
inline int RandomNext(int min, int max) {
    return Generator().Next(min, max);
}
inline int Random(int min, int max) {
    return RandomNext(min, max);
}
inline int Random0Or1() {
    return RandomNext(0, 2);
}

/// In steps of 0.0001.
Fix64 RandomNext(Fix64 min, Fix64 max);

/// True with a chance of `rate` in a hundred, in ten thousand, or `ratio` in one.
bool Hit100Rate(int rate);
bool Hit10000Rate(int rate);
bool HitChance(Fix64 ratio);

/// An index chosen by weight. Throws when nothing has any.
int RandomOne(const std::vector<int>& weights);
int RandomOne(int length, const std::function<int(int)>& funGetProbability);
std::vector<int> RandomMulti(std::vector<int> rates, int count, bool canRepeat);

/// `n` distinct ints of [min, max).
std::vector<int> RandomNextN(int min, int max, int n);

template <FC::Sequence List, class Filter = std::nullptr_t>
std::optional<FC::ElementOf<List>> RandomSelect(const List& list, Filter&& filter = nullptr) {
    return FC::TryGetRandomOne(list, filter, Generator());
}

/// The prefix, a random number and a running counter.
std::string GetRandomString(std::string_view prefix = {});

bool AnyDuplicated(const FC::Sequence auto& s1, const FC::Sequence auto& s2) {
    return std::find_first_of(std::begin(s1), std::end(s1), std::begin(s2), std::end(s2)) != std::end(s1);
}

/// The first of the largest or smallest elements. An empty array throws.
template <class T>
T Max(const std::vector<T>& arr) {
    return arr.at(std::max_element(arr.begin(), arr.end()) - arr.begin());
}

template <class T>
T Min(const std::vector<T>& arr) {
    return arr.at(std::min_element(arr.begin(), arr.end()) - arr.begin());
}

/// A name's display width: 1 for an ASCII character, 2 for each UTF-16 unit of any other.
int NameLength(std::string_view str);

/// The longest run of whole characters from the start that is no wider than `length`.
std::string NameLengthCut(std::string_view str, int length);

} // namespace Quorin::RandomUtils

/*
 * Builds new lists out of old ones by filtering, mapping, slicing and dropping duplicates, and
 * turns dictionaries into plain vectors. `Select` and `Map` carry the loops that `RemoveNullElems`
 * and the `Dic...` helpers reuse with small lambdas. The `Add...` functions and the non-const
 * `RemoveDuplicatedElems` change the caller's vector instead. Overloads for an optional list hand
 * a present one to the plain overload; an absent one gives an absent result, or no calls where
 * nothing is returned.
 */
#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/collections/Search.h"

namespace Quorin::FC {

template <Sequence Set, class Filter>
std::vector<ElementOf<Set>> Select(const Set& origin, Filter&& filter) {
    std::vector<ElementOf<Set>> selected;
    for (const auto& element : origin) {
        if (Passes(filter, element)) selected.push_back(element);
    }
    return selected;
}

template <Sequence Set, class Function>
auto Map(const Set& preData, Function&& f) {
    // The element type is what `f` returns, stripped of reference and const, so a function
    // returning a reference still yields a vector of copies.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Function&, const ElementOf<Set>&>>> mapped;
    // One element for each: room at once rather than as it grows.
    if constexpr (std::ranges::sized_range<const Set>) mapped.reserve(std::ranges::size(preData));
    for (const auto& element : preData) mapped.push_back(std::invoke(f, element));
    return mapped;
}

// Absent and empty stay distinct: no list gives `nullopt`, an empty list gives an empty vector.
template <Sequence Set, class Function>
auto Map(const std::optional<Set>& preData, Function&& f) {
    return preData ? std::optional(FC::Map(*preData, f)) : std::nullopt;
}

/// Collects `mapFun(index, element, skip)`, leaving out the results of the calls that invoked `skip`.
template <Sequence Set, class Function>
auto ToArray(const Set& src, Function&& mapFun) {
    bool skipped = false;
    // Captures the flag by reference, so a call to `skip` inside `mapFun` is seen by the loop
    // below once `mapFun` returns.
    const std::function<void()> skip = [&] { skipped = true; };
    int index = 0;
    std::vector<std::remove_cvref_t<decltype(mapFun(index, *std::begin(src), skip))>> mapped;
    for (const auto& element : src) {
        // Cleared before each call, or one skip would also drop all the elements after it.
        skipped = false;
        // The index counts source elements, skipped ones included: if the call for index 1 of
        // three skips, the others still see 0 and 2. A call that skips must return a value all the
        // same.
        auto value = mapFun(index++, element, skip);
        if (!skipped) mapped.push_back(std::move(value));
    }
    return mapped;
}

template <Sequence Set, class Function>
auto ToArray(const std::optional<Set>& src, Function&& mapFun) {
    return src ? std::optional(FC::ToArray(*src, mapFun)) : std::nullopt;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& arr, int start, int len) {
    // Subtracting from the size, in a signed type wider than int, keeps `start + len` from
    // overflowing. For five elements, start 3 with len 2 passes, len 3 throws, and start 5 with
    // len 0 gives an empty vector.
    if (start < 0 || len < 0 || len > std::ssize(arr) - start) throw std::out_of_range("SubArray is outside the array");
    return {arr.begin() + start, arr.begin() + start + len};
}

template <Sequence Set, class Function>
void Travel(const Set& src, Function&& fun) {
    for (const auto& element : src) SC(fun, element);
}

template <Sequence Set, class Function>
void Travel(const std::optional<Set>& src, Function&& fun) {
    if (src) FC::Travel(*src, fun);
}

/// Calls `f(index, element)` for as long as the condition holds.
template <Sequence Set, class Function, class Condition = std::nullptr_t>
void ForEach(const Set& set, Function&& f, Condition&& continueCondition = nullptr) {
    int index = 0;
    for (const auto& element : set) {
        // Asked before each element, the first included, so a condition that fails at once means
        // no calls to `f`.
        if (!Passes(continueCondition)) return;
        f(index++, element);
    }
}

template <Sequence Set, class Function, class Condition = std::nullptr_t>
void ForEach(const std::optional<Set>& set, Function&& f, Condition&& continueCondition = nullptr) {
    if (set) FC::ForEach(*set, f, continueCondition);
}

int Total(const Sequence auto& dic) {
    int total = 0;
    for (const auto& entry : dic) total += entry.second;
    return total;
}

// Keys come out in the dictionary's own iteration order, as values do from `DicValueToArr`, so
// equal positions in the two belong to the same entry while the dictionary is unchanged.
auto DicKeyToArr(const Sequence auto& dic) {
    return FC::Map(dic, [](const auto& entry) { return entry.first; });
}

auto DicValueToArr(const Sequence auto& dic) {
    return FC::Map(dic, [](const auto& entry) { return entry.second; });
}

auto DicToKVArray(const Sequence auto& dic) {
    return FC::Map(dic, [](const auto& entry) { return std::pair(entry.first, entry.second); });
}

/// Puts each value at the index that its key spells. Gaps hold default values.
template <Sequence Dictionary>
auto DictionaryToArr(const Dictionary& dic) {
    std::vector<typename ElementOf<Dictionary>::second_type> values;
    for (const auto& [key, value] : dic) {
        // Throws when the key does not begin with a number or does not fit an int.
        const int index = std::stoi(key);
        // Grows only as far as the largest index so far: keys "0" and "3" give four values, with 1
        // and 2 left at their defaults. Adding a `size_t` keeps the largest int from overflowing.
        if (index >= std::ssize(values)) values.resize(index + std::size_t{1});
        // A negative index skips the resize above and ends here, where `at` throws.
        values.at(index) = value;
    }
    return values;
}

template <Sequence Set>
std::vector<ElementOf<Set>> RemoveNullElems(const Set& set) {
    return FC::Select(set, [](const auto& element) { return IsPresent(element); });
}

// Compares with each element in turn, so filling a long list this way takes quadratic time.
// `type_identity_t` leaves `T` to be deduced from the list alone, which lets `e` convert to it.
template <class T>
std::vector<T>& AddWithoutDuplicated(std::vector<T>& set, std::type_identity_t<T> e) {
    if (std::find(set.begin(), set.end(), e) == set.end()) set.push_back(std::move(e));
    return set;
}

/// Keeps first occurrences. A list that can be changed is rewritten in place; anything else gives a new one.
template <Sequence Set>
[[nodiscard]] std::vector<ElementOf<Set>> RemoveDuplicatedElems(const Set& arr) {
    std::vector<ElementOf<Set>> distinct;
    for (const auto& element : arr) AddWithoutDuplicated(distinct, element);
    return distinct;
}

template <class T>
std::vector<T>& RemoveDuplicatedElems(std::vector<T>& lst) {
    // `as_const` picks the overload above, which builds a separate vector; without it this
    // function would call itself without end.
    return lst = FC::RemoveDuplicatedElems(std::as_const(lst));
}

inline std::vector<std::string>& AddWithoutEmptyNull(std::vector<std::string>& set, std::optional<std::string> e) {
    if (e && !e->empty()) set.push_back(std::move(*e));
    return set;
}

/// Inserts at `index`, or appends when that is past the end.
template <class T>
void AddToIndex(std::vector<T>& list, std::type_identity_t<T> e, int index) {
    if (index < 0) throw std::out_of_range("AddToIndex with a negative index");
    // Clamped to the size: index 10 in a list of three inserts at 3, the end.
    list.insert(list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list)), std::move(e));
}

} // namespace Quorin::FC

#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <utility>

#include "framework/random/SRandom.h"

namespace Quorin {

inline namespace BrenkSortClassExt {

/// The one sort of everything that replays: an exchange sort, in place. It is not stable, and no library sort leaves
/// ties in the same order. `order` is a key function, or a comparer that returns a negative, zero or positive int.
template <class List, class Order = std::identity>
List BrenkSort(List&& list, Order&& order = {}) {
    const auto isAfter = [&](const auto& x, const auto& y) {
        if constexpr (std::invocable<Order&, decltype(x), decltype(y)>) {
            static_assert(!std::same_as<decltype(order(x, y)), bool>, "a comparer returns an int, not a bool");
            return order(x, y) > 0;
        } else {
            const auto& keyOfX = std::invoke(order, x);
            return keyOfX > std::invoke(order, y);
        }
    };
    for (auto i = std::begin(list); i != std::end(list); ++i) {
        for (auto j = std::next(i); j != std::end(list); ++j) {
            if (isAfter(*i, *j)) std::iter_swap(i, j);
        }
    }
    return std::forward<List>(list);
}

/// Shuffles in place with one draw for each element but the last. The generator has no default: a shuffle that forgot
/// the battle's would draw from the clock and break every replay without a word.
template <class List>
List BrenkRandomSort(List&& list, SRandom& srand) {
    const auto first = std::begin(list);
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + srand.NextIndex(i, count));
    return std::forward<List>(list);
}

} // namespace BrenkSortClassExt

inline namespace BrenkEx {

/// Where `subArr` first occurs in `fullArr` as a consecutive run; -1 when it does not, 0 when it is empty.
int IndexOfSub(const auto& fullArr, const auto& subArr) {
    if (std::empty(subArr)) return 0;
    const auto found = std::search(std::begin(fullArr), std::end(fullArr), std::begin(subArr), std::end(subArr));
    return found == std::end(fullArr) ? -1 : static_cast<int>(std::distance(std::begin(fullArr), found));
}

} // namespace BrenkEx

} // namespace Quorin

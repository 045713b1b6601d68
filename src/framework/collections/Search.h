#pragma once

#include <algorithm>

#include "framework/collections/Elements.h"

namespace Quorin::FC {

/// The index of the first element, from `start` on, that satisfies or equals `wanted`; -1 when there is none.
template <Sequence Set, class Wanted>
int IndexOf(const Set& set, const Wanted& wanted, int start = 0) {
    int index = 0;
    for (const auto& element : set) {
        if (index >= start) {
            if constexpr (std::invocable<const Wanted&, const ElementOf<Set>&>) {
                if (std::invoke(wanted, element)) return index;
            } else {
                if (wanted == element) return index;
            }
        }
        ++index;
    }
    return -1;
}

template <Sequence Set, class Wanted>
int IndexOf(const std::optional<Set>& set, const Wanted& wanted, int start = 0) {
    return set ? FC::IndexOf(*set, wanted, start) : -1;
}

/// Whether some element satisfies or equals `wanted`.
template <Sequence Set, class Wanted>
bool Contains(const Set& set, const Wanted& wanted) {
    return FC::IndexOf(set, wanted) >= 0;
}

/// Whether every one of `wanted` is there.
template <Sequence Set>
bool Contains(const Set& set, const std::vector<ElementOf<Set>>& wanted) {
    return std::ranges::all_of(wanted, [&](const auto& element) { return FC::IndexOf(set, element) >= 0; });
}

template <Sequence Set>
bool Contains(const Set& set, const std::optional<std::vector<ElementOf<Set>>>& wanted) {
    return wanted && FC::Contains(set, *wanted);
}

/// The first accepted element from index `n` on, going towards the front or the back. Throws when there is none.
template <class T, class Filter>
T FindNearestIndexValue(const std::vector<T>& arr, int n, Filter&& filter, bool forward) {
    while (!filter(arr.at(n))) n += forward ? -1 : 1;
    return arr[n];
}

} // namespace Quorin::FC

#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorin {

/// An element that knows its position in a `PriorityQueue`; -1 once it has been popped.
struct IIndexedObject {
    int Index = -1;
};

/// A min-heap of elements owned elsewhere. Which of several equals comes first decides paths, and so replays.
template <std::derived_from<IIndexedObject> T, class Less = std::less<T>>
class PriorityQueue {
public:
    explicit PriorityQueue(Less comparer = {}, std::size_t capacity = 0) : comparer(std::move(comparer)) {
        innerList.reserve(capacity);
    }

    int Count() const { return static_cast<int>(innerList.size()); }
    T* Peek() const { return innerList.empty() ? nullptr : innerList.front(); }
    void Clear() { innerList.clear(); }
    /// Makes room, so that pushing up to that many allocates nothing.
    void Reserve(std::size_t capacity) { innerList.reserve(capacity); }

    /// Returns the position at which the item came to rest.
    int Push(T& item) {
        item.Index = Count();
        innerList.push_back(&item);
        while (item.Index > 0 && IsBefore(item.Index, Parent(item.Index)))
            SwitchElements(item.Index, Parent(item.Index));
        return item.Index;
    }

    /// Throws `std::out_of_range` when the queue is empty.
    T& Pop() {
        if (innerList.empty()) throw std::out_of_range("the queue is empty");
        T& first = *innerList.front();
        SwitchElements(0, Count() - 1);
        innerList.pop_back();
        first.Index = -1;

        const int count = Count();
        for (int position = 0;;) {
            int smallest = position;
            const int left = 2 * position + 1;
            if (left < count && IsBefore(left, smallest)) smallest = left;
            if (left + 1 < count && IsBefore(left + 1, smallest)) smallest = left + 1;
            if (smallest == position) return first;
            SwitchElements(smallest, position);
            position = smallest;
        }
    }

    /// Moves a changed item past its neighbours in the list, not in the heap. That can break the heap, and recorded
    /// battles depend on the paths that result.
    void Update(T& item) {
        while (item.Index > 0 && IsBefore(item.Index, item.Index - 1)) SwitchElements(item.Index - 1, item.Index);
        while (item.Index + 1 < Count() && IsBefore(item.Index + 1, item.Index))
            SwitchElements(item.Index + 1, item.Index);
    }

private:
    static int Parent(int position) { return (position - 1) / 2; }

    /// Positions come from the queue itself, so they are always inside the list.
    bool IsBefore(int i, int j) const { return comparer(*innerList[i], *innerList[j]); }

    void SwitchElements(int i, int j) {
        std::swap(innerList[i], innerList[j]);
        innerList[i]->Index = i;
        innerList[j]->Index = j;
    }

    std::vector<T*> innerList;
    Less comparer;
};

} // namespace Quorin

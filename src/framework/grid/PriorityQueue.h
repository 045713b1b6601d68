#pragma once

#include <concepts>
#include <functional>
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

    virtual ~PriorityQueue() = default;

    int Count() const { return static_cast<int>(innerList.size()); }
    T* Peek() const { return innerList.empty() ? nullptr : innerList.front(); }
    void Clear() { innerList.clear(); }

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
        T& first = *innerList.at(0);
        SwitchElements(0, Count() - 1);
        innerList.pop_back();
        first.Index = -1;

        for (int position = 0;;) {
            int smallest = position;
            for (const int child : {2 * position + 1, 2 * position + 2}) {
                if (child < Count() && IsBefore(child, smallest)) smallest = child;
            }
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

protected:
    /// Negative, zero or positive as the element at `i` comes before, with or after the one at `j`.
    virtual int OnCompare(int i, int j) const {
        const T& x = *innerList.at(i);
        const T& y = *innerList.at(j);
        return comparer(x, y) ? -1 : comparer(y, x) ? 1 : 0;
    }

private:
    static int Parent(int position) { return (position - 1) / 2; }

    bool IsBefore(int i, int j) const { return OnCompare(i, j) < 0; }

    void SwitchElements(int i, int j) {
        std::swap(innerList[i], innerList[j]);
        innerList[i]->Index = i;
        innerList[j]->Index = j;
    }

    std::vector<T*> innerList;
    Less comparer;
};

} // namespace Quorin

#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Quorin {

/// A list that keeps its first `Inline` elements within itself and allocates only past them: for the many small lists
/// that are made and filled one element at a time, such as handlers and subscriptions. It can be moved out of, but not
/// assigned or copied.
template <class T, std::size_t Inline>
class InlineVector {
    static_assert(Inline > 0);
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    /// Leaves `other` empty.
    InlineVector(InlineVector&& other) noexcept {
        if (other.first != other.Room()) {
            first = std::exchange(other.first, other.Room());
            count = std::exchange(other.count, 0);
            room = std::exchange(other.room, Inline);
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), first);
        count = other.count;
        other.clear();
    }
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    ~InlineVector() {
        clear();
        if (first != Room()) ::operator delete(first);
    }

    std::size_t size() const { return count; }
    std::size_t capacity() const { return room; }
    bool empty() const { return count == 0; }

    T* begin() { return first; }
    T* end() { return first + count; }
    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    auto rbegin() { return std::reverse_iterator(end()); }
    auto rend() { return std::reverse_iterator(begin()); }
    T& operator[](std::size_t index) { return first[index]; }
    const T& operator[](std::size_t index) const { return first[index]; }
    T& back() { return first[count - 1]; }

    void push_back(T value) {
        if (count == room) Grow();
        new (first + count) T(std::move(value));
        ++count;
    }

    T* erase(T* at) { return erase(at, at + 1); }
    T* erase(T* from, T* to) {
        if (from == to) return from;
        T* kept = std::move(to, end(), from);
        std::destroy(kept, end());
        count = static_cast<std::size_t>(kept - first);
        return from;
    }
    void clear() {
        std::destroy(begin(), end());
        count = 0;
    }
    /// Erases the elements for which `test` holds, keeping the order of the rest; gives how many went.
    template <class Test>
    std::size_t EraseIf(Test test) {
        T* kept = std::remove_if(begin(), end(), test);
        const auto erased = static_cast<std::size_t>(end() - kept);
        erase(kept, end());
        return erased;
    }

private:
    T* Room() { return std::launder(reinterpret_cast<T*>(inlineRoom)); }

    void Grow() {
        const std::size_t wider = room * 2;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers, and this is the room for them.
        T* moved = static_cast<T*>(::operator new(wider * sizeof(T)));
        std::uninitialized_move(begin(), end(), moved);
        std::destroy(begin(), end());
        if (first != Room()) ::operator delete(first);
        first = moved;
        room = wider;
    }

    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers, and this is the room for them.
    alignas(T) std::byte inlineRoom[Inline * sizeof(T)];
    T* first = Room();
    std::size_t count = 0;
    std::size_t room = Inline;
};

} // namespace Quorin

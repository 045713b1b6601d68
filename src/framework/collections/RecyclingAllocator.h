#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Quorin {

/// An allocator for objects of one type that are made and freed by the dozen with every battle, as the lists of an
/// event's handlers: single objects freed are kept on this thread, up to `Keep` of them, and handed out again. So
/// freeing a battle frees none of them, and the next battle's first handlers find them ready.
template <class T, std::size_t Keep = 256>
class RecyclingAllocator {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = RecyclingAllocator<U, Keep>;
    };

    RecyclingAllocator() = default;
    template <class U>
    explicit(false) RecyclingAllocator(const RecyclingAllocator<U, Keep>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count == 1 && alive) {
            std::vector<void*>& kept = Kept().Blocks;
            if (!kept.empty()) {
                void* block = kept.back();
                kept.pop_back();
                return static_cast<T*>(block);
            }
        }
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        // At the thread's end the kept blocks go first; whatever is freed after them is freed at once.
        if (count == 1 && alive) {
            std::vector<void*>& kept = Kept().Blocks;
            if (kept.size() < Keep) {
                kept.push_back(block);
                return;
            }
        }
        ::operator delete(block);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U, Keep>&) const noexcept {
        return true;
    }

private:
    struct Pool {
        Pool() {
            Blocks.reserve(Keep);
            alive = true;
        }
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        ~Pool() {
            alive = false;
            for (void* block : Blocks) ::operator delete(block);
        }
        std::vector<void*> Blocks;
    };

    static Pool& Kept() {
        thread_local Pool pool;
        return pool;
    }

    /// Whether this thread's pool may be used: true until it is destroyed. The pool is made on first use.
    static inline thread_local bool alive = true;
};

} // namespace Quorin

#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Quorin {

/// Everything made for one battle, freed together when the battle goes, the newest first. What is made here shares
/// blocks of memory, since a battle makes hundreds of small objects and frees none of them before its end.
class Belongings {
public:
    Belongings();
    Belongings(const Belongings&) = delete;
    Belongings& operator=(const Belongings&) = delete;
    ~Belongings();

    template <class T, class... Args>
    T* Make(Args&&... args) {
        if constexpr (!SharesABlock(sizeof(T), alignof(T))) {
            return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
        } else {
            void* room = Room(sizeof(T), alignof(T));
            // The entry comes first, so that nothing can fail once the object exists (one that throws leaves it
            // empty), and is kept by its place, since the object may make others while it is made.
            const std::size_t slot = entries.size();
            entries.emplace_back();
            T* made = new (room) T(std::forward<Args>(args)...);
            entries[slot] = {made, [](void* held) { static_cast<T*>(held)->~T(); }};
            return made;
        }
    }
    /// For a class known only when the program runs: `construct(room)` makes a `T` of `size` bytes in `room`. Null,
    /// with nothing made, for an object too large to share a block.
    template <class T, class Construct>
    T* MakeIn(std::size_t size, std::size_t alignment, Construct&& construct) {
        if (!SharesABlock(size, alignment)) return nullptr;
        void* room = Room(size, alignment);
        const std::size_t slot = entries.size();
        entries.emplace_back();
        T* made = construct(room);
        entries[slot] = {made, [](void* held) { static_cast<T*>(held)->~T(); }};
        return made;
    }
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        entries.push_back({object.get(), [](void* held) { delete static_cast<T*>(held); }});
        return object.release();
    }

private:
    static constexpr std::size_t BlockSize = 16 * 1024;
    /// A unit takes about 500 bytes; anything far larger gets memory of its own.
    static constexpr std::size_t LargestShared = BlockSize / 8;
    static constexpr bool SharesABlock(std::size_t size, std::size_t alignment) {
        return size <= LargestShared && alignment <= alignof(std::max_align_t);
    }

    struct Entry {
        void* Object = nullptr;
        void (*Destroy)(void*) = nullptr;
    };

    void* Room(std::size_t size, std::size_t alignment);

    std::vector<Entry> entries;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t used = BlockSize;
};

} // namespace Quorin

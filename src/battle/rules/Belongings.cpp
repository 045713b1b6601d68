#include "battle/rules/Belongings.h"

namespace Quorin {

namespace {

/// About what a battle of a few units makes while it is built.
constexpr std::size_t FirstEntries = 128;
/// A battle fills two or three blocks. Those freed are kept on the thread for the next battle, since a request of
/// their size makes the allocator first tidy all that the battle freed before.
constexpr std::size_t KeptBlocks = 8;

struct KeptBlocksPool {
    KeptBlocksPool() {
        Blocks.reserve(KeptBlocks);
        Alive = true;
    }
    KeptBlocksPool(const KeptBlocksPool&) = delete;
    KeptBlocksPool& operator=(const KeptBlocksPool&) = delete;
    ~KeptBlocksPool() { Alive = false; }

    std::vector<std::unique_ptr<std::byte[]>> Blocks;
    /// True until the pool is destroyed at the thread's end; a battle freed after that frees its blocks.
    static inline thread_local bool Alive = true;
};

KeptBlocksPool& KeptOnThread() {
    thread_local KeptBlocksPool pool;
    return pool;
}

} // namespace

Belongings::Belongings() {
    entries.reserve(FirstEntries);
}

Belongings::~Belongings() {
    // The newest first, as each was made with the older ones about it. No destructor acts on the battle.
    while (!entries.empty()) {
        const Entry entry = entries.back();
        entries.pop_back();
        if (entry.Object) entry.Destroy(entry.Object);
    }
    if (!KeptBlocksPool::Alive) return;
    auto& kept = KeptOnThread().Blocks;
    for (auto& block : blocks) {
        if (kept.size() == KeptBlocks) break;
        kept.push_back(std::move(block));
    }
}

void* Belongings::Room(std::size_t size, std::size_t alignment) {
    used = (used + alignment - 1) / alignment * alignment;
    if (used + size > BlockSize) {
        auto* kept = KeptBlocksPool::Alive ? &KeptOnThread().Blocks : nullptr;
        if (!kept || kept->empty()) {
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(BlockSize));
        } else {
            blocks.push_back(std::move(kept->back()));
            kept->pop_back();
        }
        used = 0;
    }
    void* room = blocks.back().get() + used;
    used += size;
    return room;
}

} // namespace Quorin

#include "framework/collections/RecyclingAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Quorin {
namespace {

struct Block {
    int Value[8] = {};
};

TEST(RecyclingAllocator, HandsOutAgainWhatWasFreedUpToWhatItKeeps) {
    using Kept4 = RecyclingAllocator<Block, 4>;
    Kept4 allocator;
    std::vector<Block*> made;
    for (int i = 0; i < 6; ++i) made.push_back(allocator.allocate(1));
    const std::set<Block*> first(made.begin(), made.end());
    EXPECT_EQ(first.size(), 6U);
    for (Block* block : made) allocator.deallocate(block, 1);

    // Four were kept, the last freed first; the other two went back to the heap.
    std::vector<Block*> again;
    for (int i = 0; i < 4; ++i) again.push_back(allocator.allocate(1));
    EXPECT_EQ(again, (std::vector<Block*>{made[3], made[2], made[1], made[0]}));
    for (Block* block : again) allocator.deallocate(block, 1);

    // Arrays are never kept.
    Block* many = allocator.allocate(3);
    allocator.deallocate(many, 3);
    EXPECT_EQ(allocator.allocate(1), made[0]);
    allocator.deallocate(made[0], 1);
}

TEST(RecyclingAllocator, ServesSharedObjectsThatWeakPointersOutlive) {
    RecyclingAllocator<Block, 8> allocator;
    std::weak_ptr<Block> watcher;
    const Block* first = nullptr;
    {
        auto shared = std::allocate_shared<Block>(allocator);
        shared->Value[0] = 7;
        first = shared.get();
        watcher = shared;
    }
    EXPECT_TRUE(watcher.expired());
    watcher.reset();
    // The control block and the object were one block, kept and handed out again.
    const auto next = std::allocate_shared<Block>(allocator);
    EXPECT_EQ(next.get(), first);
    EXPECT_EQ(next->Value[0], 0);
}

} // namespace
} // namespace Quorin

/*
 * Counts factory calls to show when a cache builds a new object and when it hands out a waiting
 * one.
 */
#include "framework/Cache.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(Cache, CreatesWhenEmptyWithoutKeepingWhatItCreated) {
    int made = 0;
    Cache<int> cache([&] { return ++made; });
    EXPECT_EQ(cache.Get(), 1);
    EXPECT_EQ(cache.Get(), 2);
    cache.Reserve(3);
    for (const int expected : {3, 4, 5, 6}) EXPECT_EQ(cache.Get(), expected);
}

TEST(Cache, HandsOutTheOldestIdleObjectOfItsKeyOrANewOne) {
    int made = 0;
    ClassifiedCache<std::string, std::string> cache(
        [&](const std::string& key) { return key + std::to_string(++made); });
    cache.Reserve("a", 2);
    // A negative amount builds nothing: the counter stays at 2, so the next object made, for key
    // b, is b3.
    cache.Reserve("a", -1);
    cache.Put("a", "returned");
    EXPECT_EQ(cache.Get("b"), "b3");
    for (const char* expected : {"a1", "a2", "returned", "a4", "a5"}) EXPECT_EQ(cache.Get("a"), expected);

    cache.Put("a", "dropped");
    cache.Clear();
    EXPECT_EQ(cache.Get("a"), "a6");
}

} // namespace Quorin

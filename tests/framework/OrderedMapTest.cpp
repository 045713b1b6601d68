/*
 * Checks that OrderedMap lists its keys in the order they were added, at several sizes and after
 * overwriting, removal and re-adding.
 */
#include "framework/OrderedMap.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

TEST(OrderedMap, KeepsInsertionOrderAndFindsEveryKeyAtAnySize) {
    for (const int size : {3, 13, 14, 40}) {
        OrderedMap<std::string, int> map;
        std::vector<std::string> keys;
        for (int i = size; i > 0; --i) map.Add(keys.emplace_back(std::to_string(i)), i);

        map.Set(keys.front(), size);
        EXPECT_TRUE(map.Remove("2"));
        EXPECT_FALSE(map.Remove("2"));
        map["2"] = 2;
        // Overwriting left the first key in place, but "2" was re-added at the end: 3 2 1 became 3
        // 1 2.
        std::swap(keys[keys.size() - 2], keys.back());

        EXPECT_EQ(map.Keys(), keys);
        for (const auto& key : keys) EXPECT_EQ(map.At(key), std::stoi(key));
        EXPECT_THROW(map.At("0"), std::out_of_range);
        EXPECT_THROW(map.Add("1", 0), std::invalid_argument);
    }
}

} // namespace
} // namespace Quorin

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sim/NameSet.h"

namespace Quorin::Sim {
namespace {

/// Names of every length up to past two words, many alike but for one byte at the front, in the middle or at the end,
/// and a few that differ from another only in what a shorter name would leave out: the set holds each once, across
/// every growth, and nothing it was not given.
TEST(NameSet, HoldsEachNameOnceAndNoOther) {
    std::vector<std::string> given;
    for (std::size_t length = 0; length <= 20; ++length) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            std::string name(length, 'x');
            if (length > 0) name[(letter % 3 == 0) ? 0 : (letter % 3 == 1) ? length / 2 : length - 1] = letter;
            given.push_back(name);
        }
    }
    given.emplace_back("Counter\0Attack", 14);
    given.emplace_back("Counter\0Attacks", 15);

    NameSet names;
    std::size_t fresh = 0;
    for (const std::string& name : given) fresh += names.Insert(name) ? 1 : 0;
    // Lengths that leave no room for a letter, and letters that land on the same byte, give the same name.
    std::vector<std::string> distinct;
    for (const std::string& name : given) {
        if (std::ranges::find(distinct, name) == distinct.end()) distinct.push_back(name);
    }
    EXPECT_EQ(fresh, distinct.size());
    EXPECT_EQ(names.Size(), distinct.size());
    for (const std::string& name : given) {
        EXPECT_TRUE(names.Contains(name)) << name;
        EXPECT_FALSE(names.Insert(name)) << name;
    }
    using namespace std::literals;
    for (const std::string_view other :
         {"xxxxxxxxxxxxxxxxxxxxxx"sv, "yy"sv, "Counter"sv, "Counter\0Attackz"sv, "xxxxxxxxxA"sv}) {
        EXPECT_FALSE(names.Contains(other)) << other;
    }
    EXPECT_FALSE(NameSet().Contains(""));
}

} // namespace
} // namespace Quorin::Sim

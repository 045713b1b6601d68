/*
 * Runs random scripts of pushes, range erasures, conditional erasures and clears on an
 * `InlineVector` and a `std::vector` side by side, comparing them after each step. The elements
 * are shared pointers with one common counter, so an element leaked or destroyed twice shows up in
 * the use count even where the values agree. Each script ends by moving the list out and using the
 * emptied one again.
 */
#include "framework/collections/InlineVector.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <vector>

#include "framework/random/SRandom.h"

namespace Quorin {
namespace {

/// Each element shares one counter, whose use count tells how many elements are alive.
using Element = std::shared_ptr<int>;

// Copies the numbers only and takes elements by reference, so the use count is left as it was.
std::vector<int> Values(const auto& list) {
    std::vector<int> values;
    for (const Element& each : list) values.push_back(*each);
    return values;
}

TEST(InlineVector, HoldsWhatAVectorWouldThroughGrowthErasuresAndClearing) {
    const auto alive = std::make_shared<int>(0);
    std::array<int, 100> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int script = 1; script <= 200; ++script) {
        // Seeded with the script's number, so a failing script can be run again alone.
        SRandom dice(script);
        {
            InlineVector<Element, 3> list;
            std::vector<Element> expected;
            for (int step = 0; step < 40; ++step) {
                const int what = dice.Next(0, 10);
                // An empty list always gets a push, as the erasure below needs an index to choose.
                if (what < 6 || expected.empty()) {
                    const int value = dice.Next(0, 100);
                    // All share the counter of the living.
                    const Element element(alive, &numbers.at(static_cast<std::size_t>(value)));
                    expected.push_back(element);
                    list.push_back(element);
                } else if (what < 8) {
                    const auto at = static_cast<std::ptrdiff_t>(dice.NextIndex(expected.size()));
                    // The `+ 1` lets the range be empty or reach the end, the two edge cases of
                    // `erase`.
                    const auto to = at + static_cast<std::ptrdiff_t>(dice.NextIndex(expected.size() - at + 1));
                    expected.erase(expected.begin() + at, expected.begin() + to);
                    list.erase(list.begin() + at, list.begin() + to);
                } else if (what < 9) {
                    const int odd = dice.Next(0, 2);
                    std::erase_if(expected, [&](const Element& each) { return *each % 2 == odd; });
                    list.EraseIf([&](const Element& each) { return *each % 2 == odd; });
                } else {
                    expected.clear();
                    list.clear();
                }
                ASSERT_EQ(Values(list), Values(expected)) << "script " << script << ", step " << step;
                ASSERT_GE(list.capacity(), list.size());
                // Only the two lists hold elements.
                ASSERT_EQ(alive.use_count() - 1, 2 * static_cast<long>(expected.size()));
            }
            // Moving out leaves the list empty and the elements where they were, in order.
            InlineVector<Element, 3> taken(std::move(list));
            ASSERT_EQ(Values(taken), Values(expected)) << "script " << script;
            ASSERT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): moving out leaves it empty, to be used again
            list.push_back(expected.empty() ? Element(alive, numbers.data()) : expected.front());
            ASSERT_EQ(list.size(), 1u);
            expected.clear();
        }
        // Both lists are gone here, so only `alive` may still count.
        ASSERT_EQ(alive.use_count(), 1) << "script " << script << " left elements alive";
    }
}

} // namespace
} // namespace Quorin

/*
 * Checks that Spares lends out containers, takes each back when its loan ends, and lends it again
 * emptied but with its memory kept.
 */
#include "framework/collections/Spares.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/OrderedMap.h"

namespace Quorin {
namespace {

TEST(Spares, LoansWithinLoansGetListsOfTheirOwnAndEveryListComesBackEmptyWithItsRoom) {
    Spares<std::vector<int>> spares;
    const int* outerRoom = nullptr;
    {
        auto outer = spares.Borrow();
        outer->assign(100, 1);
        outerRoom = outer->data();
        {
            auto inner = spares.Borrow();
            EXPECT_TRUE(inner->empty());
            // Two loans open at once must not share a list, or the inner borrower would spoil the
            // outer one's contents.
            EXPECT_NE(&*inner, &*outer);
            inner->push_back(2);
        }
        // The inner list was given back, and lent again to the next borrower.
        auto again = spares.Borrow();
        EXPECT_TRUE(again->empty());
        EXPECT_EQ(outer->size(), 100U);
    }
    EXPECT_EQ(spares.Count(), 2U);

    // The list lent last is lent first, empty, with the room it had.
    auto next = spares.Borrow();
    EXPECT_TRUE(next->empty());
    // The same address shows that the memory was kept, not allocated anew.
    EXPECT_EQ(next->data(), outerRoom);
    EXPECT_GE(next->capacity(), 100U);
}

TEST(Spares, LoansMayEndInAnyOrder) {
    Spares<OrderedMap<int, bool>> spares;
    {
        auto first = std::make_unique<Spares<OrderedMap<int, bool>>::Loan>(spares);
        auto second = std::make_unique<Spares<OrderedMap<int, bool>>::Loan>(spares);
        (**first).Set(1, true);
        (**second).Set(2, true);
        // Ends the older loan while the newer is still open; the third borrower must not receive
        // the second's map.
        first.reset();
        auto third = spares.Borrow();
        EXPECT_TRUE(third->Empty());
        EXPECT_EQ((**second).Count(), 1);
    }
    EXPECT_EQ(spares.Count(), 2U);
    auto a = spares.Borrow();
    auto b = spares.Borrow();
    EXPECT_TRUE(a->Empty() && b->Empty());
    EXPECT_NE(&*a, &*b);
    // Both maps are on loan here, so Count includes those lent out.
    EXPECT_EQ(spares.Count(), 2U);
}

} // namespace
} // namespace Quorin

/*
 * Checks CoveredArea against areas worked out by hand for triangles inside, across, around and
 * beyond a rectangle, in both windings.
 */
#include "engine/render/Geometry.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

TEST(Geometry, ATriangleCoversWhatLiesOfItInsideTheRectangle) {
    const Rect rect{{0, 0}, {10, 10}};
    const struct {
        const char* Name;
        Vector2 A, B, C;
        // For the triangle half across a side, the slanted side x + y = 5 leaves 5 * 5 / 2 = 12.5
        // to the right of x = 0.
        float Covered;
    } cases[] = {
        {"inside", {1, 1}, {9, 1}, {1, 9}, 32},
        {"inside, wound the other way", {1, 1}, {1, 9}, {9, 1}, 32},
        {"on its sides", {0, 0}, {10, 0}, {0, 10}, 50},
        {"beyond one side", {10, 0}, {20, 0}, {10, 10}, 0},
        {"beyond a corner, its box across the rectangle's", {8, 20}, {20, 8}, {20, 20}, 0},
        {"half across a side", {-5, 0}, {5, 0}, {-5, 10}, 12.5f},
        {"around it", {-10, -10}, {40, -10}, {-10, 40}, 100},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CoveredArea(c.A, c.B, c.C, rect), c.Covered) << c.Name;
        // Starting from another corner must not change the area.
        EXPECT_FLOAT_EQ(CoveredArea(c.B, c.C, c.A, rect), c.Covered) << c.Name;
    }
    EXPECT_EQ(CoveredArea({1, 1}, {9, 1}, {1, 9}, Rect{{5, 5}, {5, 9}}), 0);
}

} // namespace
} // namespace Quorin

#include <gtest/gtest.h>

#include "client/battle/stage/BoardLabels.h"

namespace Quorin {
namespace {

constexpr float Gap = BoardLabels::Gap;

struct Case {
    const char* Name;
    std::vector<Rect> Labels;
    std::vector<Rect> Covers;
    std::vector<Vector2> Shifts;
};

TEST(BoardLabels, EachLabelGoesTheShortestWayToWhereItCanBeRead) {
    // A board of 1000 by 600 pixels, y up, with the hand over its bottom 100 along the left half.
    const Rect board{{0, 0}, {1000, 600}};
    const Rect hand{{0, -50}, {500, 100}};
    const std::vector<Case> cases{
        {"clear of all", {{{100, 300}, {200, 330}}, {{300, 300}, {400, 330}}}, {hand}, {{0, 0}, {0, 0}}},
        {"lifted off the hand", {{{100, 80}, {200, 110}}}, {hand}, {{0, 20 + Gap}}},
        {"beside the hand it stays", {{{600, 80}, {700, 110}}}, {hand}, {{0, 0}}},
        {"in from the edge",
         {{{-30, 300}, {70, 330}}, {{950, 590}, {1050, 620}}},
         {},
         {{30 + Gap, 0}, {-50 - Gap, -20 - Gap}}},
        // The second was first lifted off the hand into the first, and then gives way upwards, the shortest way.
        {"around the earlier", {{{100, 110}, {200, 140}}, {{120, 90}, {220, 120}}}, {hand}, {{0, 0}, {0, 50 + Gap}}},
        {"an earlier one keeps its place",
         {{{100, 300}, {200, 330}}, {{150, 320}, {250, 350}}},
         {},
         {{0, 0}, {0, 10 + Gap}}},
    };
    for (const Case& test : cases) {
        const std::vector<Vector2> shifts = BoardLabels::Arrange(test.Labels, board, test.Covers);
        ASSERT_EQ(shifts.size(), test.Shifts.size()) << test.Name;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            EXPECT_NEAR(shifts[i].x, test.Shifts[i].x, 0.01f) << test.Name << " " << i;
            EXPECT_NEAR(shifts[i].y, test.Shifts[i].y, 0.01f) << test.Name << " " << i;
        }
    }
}

} // namespace
} // namespace Quorin

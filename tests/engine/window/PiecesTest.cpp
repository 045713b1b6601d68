#include "engine/window/Pieces.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Quorin {
namespace {

constexpr int Width = 40;
constexpr int Height = 30;

/// How many of the pieces cover each pixel of the screen, row by row; -1 where one reaches past the screen.
std::vector<int> Coverage(const std::vector<Rect>& pieces) {
    std::vector<int> times(static_cast<std::size_t>(Width * Height));
    for (const Rect& piece : pieces) {
        if (piece.Min.x < 0 || piece.Min.y < 0 || piece.Max.x > Width || piece.Max.y > Height) return {-1};
        for (int y = static_cast<int>(piece.Min.y); y < static_cast<int>(piece.Max.y); ++y)
            for (int x = static_cast<int>(piece.Min.x); x < static_cast<int>(piece.Max.x); ++x)
                ++times[(static_cast<std::size_t>(y) * Width) + static_cast<std::size_t>(x)];
    }
    return times;
}

/// The screen less each hole, cut as the window cuts its ground.
std::vector<Rect> ScreenAround(const std::vector<Rect>& holes) {
    std::vector<Rect> pieces{{{}, {Width, Height}}};
    for (const Rect& hole : holes) {
        std::vector<Rect> left;
        for (const Rect& piece : pieces)
            for (const Rect& part : PiecesOf({piece, hole}))
                if (!part.Empty()) left.push_back(part);
        pieces = std::move(left);
    }
    return pieces;
}

/// Joined, the pieces cover each pixel as often as before, and no pixel twice; there are no more of them.
void ExpectJoinedAlike(std::vector<Rect> pieces, const std::string& name) {
    const std::vector<int> before = Coverage(pieces);
    ASSERT_NE(before, std::vector<int>{-1}) << name;
    const std::size_t count = pieces.size();
    JoinNeighbours(pieces);
    EXPECT_EQ(Coverage(pieces), before) << name;
    EXPECT_LE(pieces.size(), count) << name;
    for (const Rect& piece : pieces) EXPECT_FALSE(piece.Empty()) << name;
}

TEST(Pieces, JoinedPiecesCoverWhatTheyCoveredWithoutOverlapOrGap) {
    const struct {
        const char* Name;
        std::vector<Rect> Pieces;
        /// As many pieces at most once joined.
        std::size_t Joined;
    } cases[] = {
        {"none", {}, 0},
        {"three in a row", {{{0, 0}, {10, 5}}, {{10, 0}, {20, 5}}, {{20, 0}, {40, 5}}}, 1},
        {"three in a column, out of order", {{{0, 20}, {8, 30}}, {{0, 0}, {8, 10}}, {{0, 10}, {8, 20}}}, 1},
        {"sharing part of a side", {{{0, 0}, {10, 10}}, {{10, 0}, {20, 5}}}, 2},
        {"sharing a side longer than one's own", {{{0, 0}, {10, 10}}, {{10, 0}, {20, 20}}}, 2},
        {"meeting at a corner", {{{0, 0}, {10, 10}}, {{10, 10}, {20, 20}}}, 2},
        {"alike but apart", {{{0, 0}, {10, 10}}, {{11, 0}, {21, 10}}}, 2},
        {"a square of four, joined in pairs at least",
         {{{0, 0}, {5, 5}}, {{5, 5}, {10, 10}}, {{5, 0}, {10, 5}}, {{0, 5}, {5, 10}}},
         2},
        {"joinable only once a neighbour has grown", {{{0, 0}, {10, 5}}, {{0, 5}, {20, 10}}, {{10, 0}, {20, 5}}}, 1},
    };
    for (const auto& c : cases) {
        ExpectJoinedAlike(c.Pieces, c.Name);
        std::vector<Rect> pieces = c.Pieces;
        JoinNeighbours(pieces);
        EXPECT_LE(pieces.size(), c.Joined) << c.Name;
    }
}

TEST(Pieces, TheGroundCutAroundHolesJoinsWithoutCrossingThem) {
    const struct {
        const char* Name;
        std::vector<Rect> Holes;
    } cases[] = {
        {"one in the middle", {{{10, 10}, {20, 20}}}},
        {"on a side and in a corner", {{{0, 10}, {5, 20}}, {{30, 20}, {40, 30}}}},
        {"past the screen", {{{-10, -10}, {50, 5}}, {{35, 0}, {60, 40}}}},
        {"the whole screen", {{{-1, -1}, {41, 31}}}},
        {"side by side on the same rows", {{{5, 10}, {10, 20}}, {{15, 10}, {20, 20}}, {{25, 10}, {30, 20}}}},
        {"one above another", {{{5, 2}, {15, 8}}, {{5, 12}, {15, 18}}, {{5, 22}, {15, 28}}}},
        {"overlapping", {{{5, 5}, {20, 20}}, {{10, 10}, {30, 25}}}},
        {"a grid of them",
         {{{4, 4}, {8, 8}}, {{12, 4}, {16, 8}}, {{4, 12}, {8, 16}}, {{12, 12}, {16, 16}}, {{20, 4}, {24, 16}}}},
    };
    for (const auto& c : cases) {
        const std::vector<Rect> pieces = ScreenAround(c.Holes);
        ExpectJoinedAlike(pieces, c.Name);
        // The holes stay uncovered: the pieces cover only what the cut left.
        std::vector<Rect> joined = pieces;
        JoinNeighbours(joined);
        for (const Rect& piece : joined)
            for (const Rect& hole : c.Holes) EXPECT_TRUE(piece.Intersection(hole).Empty()) << c.Name;
    }

    std::mt19937 random(25);
    const auto at = [&](int most) { return static_cast<float>(std::uniform_int_distribution(0, most)(random)); };
    for (int set = 0; set < 200; ++set) {
        std::vector<Rect> holes(static_cast<std::size_t>(std::uniform_int_distribution(1, 8)(random)));
        for (Rect& hole : holes) {
            // On a coarse grid, so that sides line up as often as a board's figures make them.
            hole.Min = {at(Width / 5) * 5 - 2, at(Height / 5) * 5 - 2};
            hole.Max = hole.Min + Vector2{at(3) * 5 + 1, at(3) * 5 + 1};
        }
        ExpectJoinedAlike(ScreenAround(holes), "random set " + std::to_string(set));
    }
}

} // namespace
} // namespace Quorin

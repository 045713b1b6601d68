#include <bit>

#include "framework/grid/SideStepSearch.h"
#include "framework/grid/SpatialAStar.h"
#include "framework/grid/Walks.h"
#include "framework/random/SRandom.h"

namespace Quorin {
namespace {

using FC::SquareForSeq;

/// Notes cells as "xy xy ...".
struct Trail {
    std::string Cells;
    const FC::CellVisitor Visit = [this](int x, int y) {
        Cells += fmt::format("{}{}{}", Cells.empty() ? "" : " ", x, y);
    };

    std::string Take() { return std::exchange(Cells, ""); }
};

TEST(Walks, LoopsAndRingsKeepTheirOrder) {
    Trail trail;
    FC::For(5, 2, [](int) { FAIL(); });
    FC::For2(2, 3, trail.Visit);
    EXPECT_EQ(trail.Take(), "00 01 02 10 11 12");
    FC::ForFromTo2(5, 2, 0, 2, trail.Visit);
    EXPECT_EQ(trail.Take(), "50 51 40 41 30 31");
    FC::RectFor(2, 4, 1, 3, trail.Visit);
    EXPECT_EQ(trail.Take(), "21 41 22 42 23 43 31 33");
    FC::RectForCenterAt(5, 5, 0, 0, trail.Visit);
    EXPECT_EQ(trail.Take(), "55 55");
    FC::SquareFor2(5, 5, -1, 2, trail.Visit, static_cast<SquareForSeq>(7));
    EXPECT_EQ(trail.Take(), "55 44 64 45 65 46 66 54 56");
    FC::SquareFor2(5, 5, 1, 3, trail.Visit, SquareForSeq::PerpendicularFirst);
    EXPECT_EQ(trail.Take(), "45 65 56 54 44 64 46 66 35 75 57 53 33 73 34 74 36 76 37 77 43 47 63 67");
    FC::ObliqueSquareFor(5, 5, 2, trail.Visit);
    EXPECT_EQ(trail.Take(), "35 75 57 53 46 44 66 64");
    FC::ObliqueSquareFor2(5, 5, 3, 4, trail.Visit);
    EXPECT_EQ(trail.Take(), "25 85 58 52 36 34 76 74 47 43 67 63");
}

TEST(Walks, AConditionThatStaysFalseStopsAfterAnyCell) {
    for (int limit = 0; limit <= 12; ++limit) {
        int visits = 0;
        const FC::CellVisitor count = [&](int, int) { ++visits; };
        const FC::IndexVisitor countIndex = [&](int) { ++visits; };
        const FC::ContinueCondition more = [&] { return visits < limit; };
        FC::For2(4, 4, count, more);
        EXPECT_EQ(std::exchange(visits, 0), limit);
        for (const auto seq : {SquareForSeq::Default, SquareForSeq::PerpendicularFirst}) {
            FC::SquareFor2(0, 0, 0, 3, count, seq, more);
            EXPECT_EQ(std::exchange(visits, 0), limit);
        }
        FC::ObliqueSquareFor(0, 0, 3, count, more);
        EXPECT_EQ(std::exchange(visits, 0), limit);
        FC::ObliqueSquareFor2(0, 0, 0, 3, count, more);
        EXPECT_EQ(std::exchange(visits, 0), limit);
        FC::RectFor(0, 4, 0, 4, count, more);
        EXPECT_EQ(std::exchange(visits, 0), limit);
        FC::ForFromTo(20, 0, countIndex, more);
        EXPECT_EQ(visits, limit);
    }
}

TEST(Walks, OneFalseAnswerSkipsAStepOfARectangleButEndsADiamond) {
    Trail trail;
    int questions = 0;
    const auto allButSecond = [&] { return ++questions != 2; };
    FC::RectFor(2, 4, 1, 2, trail.Visit, allButSecond);
    EXPECT_EQ(trail.Take(), "21 22 42 31 32");
    questions = 0;
    FC::ObliqueSquareFor(5, 5, 2, trail.Visit, allButSecond);
    EXPECT_EQ(trail.Take(), "35");
}

class PathFinding : public testing::Test {
protected:
    struct Cell {
        std::string Name;
        bool IsWalkable(const std::string& blocked) const { return blocked.find(Name) == std::string::npos; }
    };
    using Finder = SpatialAStar<Cell, std::string>;

    Finder::Grid MakeGrid() {
        Finder::Grid grid(10);
        FC::For2(10, 6, [&](int x, int y) { grid[x].push_back(&(cells[x][y] = {fmt::format("{}{}", x, y)})); });
        return grid;
    }

    static std::string Names(const std::optional<Finder::Path>& path) {
        if (!path) return "none";
        std::string names;
        for (const Cell* cell : *path) names += (names.empty() ? "" : " ") + cell->Name;
        return names;
    }

    PathFinding() { finder.Only4Adjacent = true; }

    std::array<std::array<Cell, 6>, 10> cells;
    Finder finder{MakeGrid()};
};

TEST_F(PathFinding, ChoosesAmongEquallyShortPathsTheSameWay) {
    EXPECT_EQ(Names(finder.Search(0, 0, 2, 2)), "00 01 11 21 22");
    EXPECT_EQ(Names(finder.Search(0, 0, 3, 0)), "00 10 20 30");
    EXPECT_EQ(Names(finder.Search(4, 4, 4, 4, "44")), "44");
    finder.Only4Adjacent = false;
    EXPECT_EQ(Names(finder.Search(0, 0, 2, 2)), "00 11 22");
}

TEST_F(PathFinding, FallsBackOnTheFirstNearestCell) {
    EXPECT_EQ(Names(finder.Search(0, 0, 3, 3, "33")), "none");
    EXPECT_EQ(Names(finder.Search(0, 0, 3, 3, "33", true)), "00 01 11 21 22 23");
    EXPECT_EQ(Names(finder.Search(0, 0, 3, 3, "01 10", true)), "00");
    EXPECT_EQ(Names(finder.Search(0, 0, 3, 0, "", false, 0)), "00 10");
}

TEST_F(PathFinding, ImprovedNodesMoveAlongTheListNotTheHeap) {
    EXPECT_EQ(Names(finder.Search(9, 0, 1, 2, "05 11 12 22 41 62 82 93", true)), "90 80 70 60 50 40 30 20 10 00 01 02");
}

TEST_F(PathFinding, AsksTheStepCostOfTheFinderInUse) {
    struct DearDiagonals : Finder {
        using Finder::Finder;
        double NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const override {
            return inStart.X != inEnd.X && inStart.Y != inEnd.Y ? 10 : 1;
        }
    };
    DearDiagonals costly(MakeGrid());
    EXPECT_EQ(Names(costly.Search(0, 0, 2, 2)), "00 01 11 21 22");
}

TEST_F(PathFinding, StepsCostOneOrTheRootOfTwo) {
    const auto cost = [&](int x1, int y1, int x2, int y2) {
        return finder.NeighborDistance({.X = x1, .Y = y1}, {.X = x2, .Y = y2});
    };
    EXPECT_EQ(cost(3, 3, 3, 3), 0);
    EXPECT_EQ(cost(3, 3, 3, 2), 1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(cost(3, 3, 4, 4)), 0x3FF6A09E667F3BCDU);
    EXPECT_EQ(cost(3, 3, 4, 4), cost(3, 3, 5, 3)) << "two steps cost the diagonal's length, straight or not";
    EXPECT_THROW(cost(3, 3, 5, 4), std::logic_error);
}

TEST_F(PathFinding, RefusesCellsOutsideAndGridsWithHoles) {
    EXPECT_THROW(finder.Search(0, 0, 0, 6), std::out_of_range);
    EXPECT_THROW(finder.Search(-1, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(Finder(Finder::Grid(1, {nullptr})), std::invalid_argument);
}

/// A 10 by 6 board whose squares are blocked by a list of flags, for the searches over random boards below.
struct BoardSquare {
    int Index = 0;
    bool IsWalkable(const std::vector<bool>* blocked) const { return !(*blocked)[Index]; }
};
using BoardFinder = SpatialAStar<BoardSquare, const std::vector<bool>*>;
struct RandomBoard {
    static constexpr int Width = 10;
    static constexpr int Height = 6;
    std::array<BoardSquare, Width * Height> Squares;
    BoardFinder::Grid Grid{Width};

    RandomBoard() {
        FC::For2(Width, Height, [&](int x, int y) {
            Squares[x * Height + y].Index = x * Height + y;
            Grid[x].push_back(&Squares[x * Height + y]);
        });
    }
    RandomBoard(const RandomBoard&) = delete; // the grid points into the squares
    RandomBoard& operator=(const RandomBoard&) = delete;
};

/// A search that cannot reach its end stops once it knows the nearest node, rather than going through every node it
/// can reach. Limiting the search to a distance that no node can exceed makes it go through them all, as it used to:
/// on many random boards both must give the same path, also when the search looks for nearer nodes only close to the
/// end.
TEST(NearestPaths, StoppingOnceTheNearestIsKnownGivesTheSamePathAsSearchingOn) {
    using Square = BoardSquare;
    using Finder = BoardFinder;
    constexpr int Width = RandomBoard::Width;
    constexpr int Height = RandomBoard::Height;
    RandomBoard board10x6;
    auto& squares = board10x6.Squares;
    const Finder::Grid& grid = board10x6.Grid;
    // An estimate of nothing, for which the end is no nearer than any other cell.
    struct Blind : Finder {
        using Finder::Finder;
        double Heuristic(const PathNode&, const PathNode&) const override { return 0; }
    };
    Finder seeing(grid);
    Blind blind(grid);
    const auto cells = [](const std::optional<Finder::Path>& path) {
        std::vector<int> indices;
        for (const Square* square : path.value()) indices.push_back(square->Index);
        return indices;
    };

    SRandom dice(20261229);
    int unreachable = 0;
    for (int board = 0; board < 20000; ++board) {
        Finder& finder = board % 10 == 0 ? blind : seeing;
        finder.Only4Adjacent = board % 4 != 0;
        seeing.EstimateCoversRows = board % 3 != 0;
        std::vector<bool> blocked(Width * Height);
        const int share = dice.Next(60);
        for (auto&& cell : blocked) cell = dice.Next(100) < share;
        const int fx = dice.Next(Width), fy = dice.Next(Height), tx = dice.Next(Width), ty = dice.Next(Height);
        // Mostly ends that cannot be entered, as when a unit walks towards another.
        if (dice.Next(4) != 0) blocked[tx * Height + ty] = true;

        const auto everyNode = finder.Search(fx, fy, tx, ty, &blocked, true, std::max(Width, Height) - 1);
        const auto stopping = finder.Search(fx, fy, tx, ty, &blocked, true);
        ASSERT_EQ(cells(stopping), cells(everyNode)) << "board " << board;
        if (everyNode->back() != &squares[tx * Height + ty]) ++unreachable;
    }
    EXPECT_GT(unreachable, 10000) << "most boards should test the nearest node";
}

/// Nodes are not cleared between searches: what one search saw of a node, whether it was open or closed and whether it
/// could be entered, must not reach the next. A finder that has searched other boards answers as a new one does.
TEST(NearestPaths, AFinderThatSearchedBeforeAnswersAsANewOne) {
    using Square = BoardSquare;
    using Finder = BoardFinder;
    constexpr int Width = RandomBoard::Width;
    constexpr int Height = RandomBoard::Height;
    RandomBoard board10x6;
    const Finder::Grid& grid = board10x6.Grid;
    const auto cells = [](const std::optional<Finder::Path>& path) {
        std::vector<int> indices;
        if (path) {
            for (const Square* square : *path) indices.push_back(square->Index);
        }
        return indices;
    };

    Finder used(grid);
    SRandom dice(20261230);
    for (int board = 0; board < 3000; ++board) {
        std::vector<bool> blocked(Width * Height);
        const int share = dice.Next(60);
        for (auto&& cell : blocked) cell = dice.Next(100) < share;
        const int fx = dice.Next(Width), fy = dice.Next(Height), tx = dice.Next(Width), ty = dice.Next(Height);
        if (dice.Next(3) == 0) blocked[tx * Height + ty] = true;
        const bool findNearest = board % 3 != 0;
        used.Only4Adjacent = board % 4 != 0;

        Finder fresh(grid);
        fresh.Only4Adjacent = used.Only4Adjacent;
        ASSERT_EQ(cells(used.Search(fx, fy, tx, ty, &blocked, findNearest)),
                  cells(fresh.Search(fx, fy, tx, ty, &blocked, findNearest)))
            << "board " << board;
    }
}

/// The search by side steps must give the general search's paths with the map's settings (sides only, the nearest cell
/// when the end cannot be reached), on crowded boards of several sizes and from one search after another, whatever the
/// start's own bit says.
TEST(SideSteps, GiveTheGeneralSearchsPathsOnCrowdedBoards) {
    SRandom dice(20261231);
    for (const auto& [width, height] : std::array<std::pair<int, int>, 5>{{{10, 6}, {8, 8}, {7, 9}, {1, 5}, {13, 1}}}) {
        std::vector<BoardSquare> squares(static_cast<std::size_t>(width * height));
        BoardFinder::Grid grid(static_cast<std::size_t>(width));
        FC::For2(width, height, [&](int x, int y) {
            squares[x * height + y].Index = x * height + y;
            grid[x].push_back(&squares[x * height + y]);
        });
        BoardFinder general(grid);
        general.Only4Adjacent = true;
        general.EstimateCoversRows = true;
        SideStepSearch sides(width, height);

        int unreachable = 0;
        for (int board = 0; board < 6000; ++board) {
            std::vector<bool> blocked(squares.size());
            const int share = dice.Next(70);
            for (auto&& cell : blocked) cell = dice.Next(100) < share;
            const int start = dice.Next(width) * height + dice.Next(height);
            const int end = dice.Next(width) * height + dice.Next(height);
            // Mostly ends that cannot be entered, as when a unit walks towards another.
            if (dice.Next(4) != 0) blocked[end] = true;

            std::vector<int> expected;
            const auto path =
                general.Search(start / height, start % height, end / height, end % height, &blocked, true);
            for (const BoardSquare* square : path.value()) expected.push_back(square->Index);
            // The start's bit is not read: set it at random.
            std::uint64_t passable = dice.Next(2) == 0 ? 0 : std::uint64_t{1} << start;
            for (int cell = 0; cell < std::ssize(blocked); ++cell) {
                if (!blocked[cell] && cell != start) passable |= std::uint64_t{1} << cell;
            }
            std::vector<int> found;
            for (int cell = sides.Search(start, end, passable); cell >= 0; cell = sides.CameFrom(cell)) {
                found.insert(found.begin(), cell);
            }
            ASSERT_EQ(found, expected) << width << " by " << height << ", board " << board;
            ASSERT_EQ(sides.StepsTo(found.back()), std::ssize(found) - 1);
            if (expected.back() != end) ++unreachable;
        }
        EXPECT_GT(unreachable, 2000) << "most boards should test the nearest cell";
    }
    EXPECT_THROW(SideStepSearch(9, 8), std::invalid_argument);

    // The way round that the queue's quirk leads to, as the general search gives it above.
    SideStepSearch map(10, 6);
    std::uint64_t passable = ~std::uint64_t{0};
    for (const int cell : {5, 7, 8, 14, 25, 38, 50, 57}) passable &= ~(std::uint64_t{1} << cell);
    std::string cells;
    for (int cell = map.Search(54, 8, passable); cell >= 0; cell = map.CameFrom(cell)) {
        cells.insert(0, fmt::format("{}{} ", map.X(cell), map.Y(cell)));
    }
    EXPECT_EQ(cells, "90 80 70 60 50 40 30 20 10 00 01 02 ");
}

} // namespace
} // namespace Quorin

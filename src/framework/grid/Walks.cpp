/*
 * Walks over indices, rectangles, square rings and diamonds, handing each position to a visitor
 * and asking an optional condition between visits whether to go on. The wider walks are built from
 * the narrower ones and pass the same condition down, so it may be asked several times between two
 * visits and should stay false once it has been false. Nothing is clipped to a grid: the visitor
 * gets whatever coordinates the arithmetic gives, negative ones included.
 */
#include "framework/grid/Walks.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace Quorin::FC {
namespace {

using Cell = std::pair<int, int>;

bool Ask(const ContinueCondition& condition) {
    // An empty condition means that the walk runs to its end.
    return !condition || condition();
}

/// Asks after each cell; false as soon as the answer is.
bool VisitEach(std::initializer_list<Cell> cells, const CellVisitor& f, const ContinueCondition& condition) {
    for (const auto& [x, y] : cells) {
        f(x, y);
        if (!Ask(condition)) return false;
    }
    return true;
}

// Needs r above 0, since at 0 the four tips are one cell.
bool VisitTips(int cx, int cy, int r, const CellVisitor& f, const ContinueCondition& condition) {
    return VisitEach({{cx - r, cy}, {cx + r, cy}, {cx, cy + r}, {cx, cy - r}}, f, condition);
}

/// Leaves out the row and the column through `skipped`.
void VisitBorder(int left, int right, int bottom, int top, std::optional<Cell> skipped, const CellVisitor& f,
                 const ContinueCondition& condition) {
    // The rows bring the corners with them, so the columns below run strictly between left and
    // right. From 0 to 2 both ways, the rows give six cells and the columns add (1, 0) and (1, 2).
    for (int y = bottom; y <= top && Ask(condition); ++y) {
        if (skipped && y == skipped->second) continue;
        f(left, y);
        if (Ask(condition)) f(right, y);
    }
    for (int x = left + 1; x < right && Ask(condition); ++x) {
        if (skipped && x == skipped->first) continue;
        f(x, bottom);
        if (Ask(condition)) f(x, top);
    }
}

} // namespace

void For(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition) {
    // The test keeps an upward walk from turning round: `ForFromTo` from 3 to 1 visits 3 and 2,
    // while this visits nothing.
    if (start < end) ForFromTo(start, end, f, continueCondition);
}

void For(int end, const IndexVisitor& f, const ContinueCondition& continueCondition) {
    For(0, end, f, continueCondition);
}

void ForFromTo(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition) {
    const int step = start < end ? 1 : -1;
    // The end is left out in both directions, and equal bounds visit nothing.
    for (int i = start; i != end && Ask(continueCondition); i += step) f(i);
}

void For2(int start1, int end1, int start2, int end2, const CellVisitor& f,
          const ContinueCondition& continueCondition) {
    // A false answer ends just the inner loop; the outer one asks again before the next i, and
    // would go on if the answer had turned true.
    for (int i = start1; i < end1 && Ask(continueCondition); ++i) {
        for (int j = start2; j < end2 && Ask(continueCondition); ++j) f(i, j);
    }
}

void For2(int end1, int end2, const CellVisitor& f, const ContinueCondition& continueCondition) {
    For2(0, end1, 0, end2, f, continueCondition);
}

void ForFromTo2(int start1, int end1, int start2, int end2, const CellVisitor& f,
                const ContinueCondition& continueCondition) {
    // Each range takes its own direction: 0 to 2 with 1 to -1 gives (0, 1), (0, 0), (1, 1), (1,
    // 0).
    const auto inner = [&](int i) {
        ForFromTo(
            start2, end2, [&](int j) { f(i, j); }, continueCondition);
    };
    ForFromTo(start1, end1, inner, continueCondition);
}

// All four bounds are part of the border. Each cell comes once as long as left is below right and
// bottom below top.
void RectFor(int left, int right, int bottom, int top, const CellVisitor& f,
             const ContinueCondition& continueCondition) {
    VisitBorder(left, right, bottom, top, std::nullopt, f, continueCondition);
}

void RectForCenterAt(int cx, int cy, int halfW, int halfH, const CellVisitor& f,
                     const ContinueCondition& continueCondition) {
    RectFor(cx - halfW, cx + halfW, cy - halfH, cy + halfH, f, continueCondition);
}

void SquareFor(int cx, int cy, int r, const CellVisitor& f, SquareForSeq seq,
               const ContinueCondition& continueCondition) {
    if (r < 0 || !Ask(continueCondition)) return;
    // A ring of radius 0 is one cell, which the border walk would visit twice and the tips four
    // times.
    if (r == 0) {
        f(cx, cy);
    } else if (seq != SquareForSeq::PerpendicularFirst) {
        RectForCenterAt(cx, cy, r, r, f, continueCondition);
    } else if (VisitTips(cx, cy, r, f, continueCondition)) {
        // The tips lie on the row and column through the centre, so skipping those avoids a second
        // visit. For r = 1 the four corners remain.
        VisitBorder(cx - r, cx + r, cy - r, cy + r, Cell(cx, cy), f, continueCondition);
    }
}

void SquareFor2(int cx, int cy, int startR, int endR, const CellVisitor& f, SquareForSeq seq,
                const ContinueCondition& continueCondition) {
    // endR is left out: radii 0 to 2 visit the centre and then the ring of 8.
    for (int r = startR; r < endR && Ask(continueCondition); ++r) SquareFor(cx, cy, r, f, seq, continueCondition);
}

void ObliqueSquareFor(int cx, int cy, int r, const CellVisitor& f, const ContinueCondition& continueCondition) {
    if (r < 0 || !Ask(continueCondition)) return;
    if (r == 0) {
        f(cx, cy);
        return;
    }
    if (!VisitTips(cx, cy, r, f, continueCondition)) return;
    // Each cell has column and row offsets that add up to r. The tips are the cases i = 0 and i =
    // r, so i stays between them; for r = 2, i = 1 gives the four diagonal neighbours, 8 cells in
    // all.
    for (int i = 1; i < r && Ask(continueCondition); ++i) {
        const int left = cx - r + i;
        const int right = cx + r - i;
        if (!VisitEach({{left, cy + i}, {left, cy - i}, {right, cy + i}, {right, cy - i}}, f, continueCondition))
            return;
    }
}

void ObliqueSquareFor2(int cx, int cy, int startR, int endR, const CellVisitor& f,
                       const ContinueCondition& continueCondition) {
    for (int r = startR; r < endR && Ask(continueCondition); ++r) ObliqueSquareFor(cx, cy, r, f, continueCondition);
}

} // namespace Quorin::FC

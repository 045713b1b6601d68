#pragma once

#include <functional>

/// Loops and ring walks over a grid. Their order decides targets and ties, so replays depend on it. They know no map:
/// a visitor that touches one checks its bounds.
namespace Quorin::FC {

using IndexVisitor = std::function<void(int)>;
using CellVisitor = std::function<void(int x, int y)>;

/// Asked before each visit. Once it keeps answering false, nothing more is visited.
using ContinueCondition = std::function<bool()>;

enum class SquareForSeq { Default = 0, PerpendicularFirst = 1 };

/// Counts up through [start, end).
void For(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});
void For(int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});

/// Counts up or down from `start`, stopping short of `end`.
void ForFromTo(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});

/// Nested loops in which the second index runs fastest.
void For2(int start1, int end1, int start2, int end2, const CellVisitor& f,
          const ContinueCondition& continueCondition = {});
void For2(int end1, int end2, const CellVisitor& f, const ContinueCondition& continueCondition = {});
void ForFromTo2(int start1, int end1, int start2, int end2, const CellVisitor& f,
                const ContinueCondition& continueCondition = {});

/// The border: left and right cell of each row, then bottom and top cell of each inner column. In a rectangle that is
/// one cell thin the two coincide, and the cell is visited twice.
void RectFor(int left, int right, int bottom, int top, const CellVisitor& f,
             const ContinueCondition& continueCondition = {});
void RectForCenterAt(int cx, int cy, int halfW, int halfH, const CellVisitor& f,
                     const ContinueCondition& continueCondition = {});

/// The square ring at distance `r`, in the order of `RectFor` or with the four cells on the axes first.
void SquareFor(int cx, int cy, int r, const CellVisitor& f, SquareForSeq seq = SquareForSeq::Default,
               const ContinueCondition& continueCondition = {});

/// The square rings of [startR, endR).
void SquareFor2(int cx, int cy, int startR, int endR, const CellVisitor& f, SquareForSeq seq = SquareForSeq::Default,
                const ContinueCondition& continueCondition = {});

/// The diamond ring at Manhattan distance `r`: its four tips, then its sides from the left and right tips inwards.
void ObliqueSquareFor(int cx, int cy, int r, const CellVisitor& f, const ContinueCondition& continueCondition = {});

/// The diamond rings of [startR, endR).
void ObliqueSquareFor2(int cx, int cy, int startR, int endR, const CellVisitor& f,
                       const ContinueCondition& continueCondition = {});

} // namespace Quorin::FC

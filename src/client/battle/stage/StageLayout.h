#pragma once

#include <string_view>

#include "engine/ui/Builders.h"

// What the layouts of the stage's views share.

namespace Quorin::StageLayout {

/// The side of a cell on screen, and one of those pixels in cells.
inline constexpr float CellPixels = 120;
inline constexpr float OnePixel = 1 / CellPixels;
/// Below the board, this scale shows a picture at the size at which it was drawn.
inline constexpr float TrueSize = PixelsPerWorldUnit / CellPixels;

/// Lifts bars and signs over every figure: those are taller than a cell, and would hide the health of the unit behind.
inline constexpr int AboveFigures = 110;
inline constexpr int NumbersOrder = 900;

Ui::Element Figure();
/// Shows the picture, or nothing if it has not been drawn.
void ShowIfDrawn(Image& image, std::string_view key);
/// Whether there is a skeleton of that key.
bool IsAnimated(std::string_view key);

} // namespace Quorin::StageLayout

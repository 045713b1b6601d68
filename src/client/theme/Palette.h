#pragma once

#include "engine/render/Color.h"

namespace Quorin {

/// The interface's colours. Black is never used.
namespace Palette {

inline constexpr Color Ink = Color::Hex(0x22162b), Night = Color::Hex(0x2b2545), Slate = Color::Hex(0x433a66),
                       Paper = Color::Hex(0xf6e7c4), Gold = Color::Hex(0xf0b845), Sun = Color::Hex(0xffe0a0),
                       White = Color::Hex(0xfffaf0);
inline constexpr Color Attack = Color::Hex(0xe2503f), Shield = Color::Hex(0x3f93e8), Potion = Color::Hex(0x62bd4e),
                       Energy = Color::Hex(0xf7b52c), Ally = Color::Hex(0x72d95a), Foe = Color::Hex(0xf0493f);

// For text on violet, and its counterparts on paper.
inline constexpr Color Muted = Color::Hex(0xc9c0e6), Good = Color::Hex(0x8fe27a), Bad = Color::Hex(0xff8a7a);
inline constexpr Color MutedOnPaper = Color::Hex(0x5c4a66), GoodOnPaper = Color::Hex(0x23682f),
                       BadOnPaper = Color::Hex(0xb02a22), GoldOnPaper = Color::Hex(0x7d4a12);

/// What lies between a popup and the screen behind it.
inline constexpr Color Dim = Color::Hex(0x120b20, 0.74f);

} // namespace Palette

namespace TextSize {
inline constexpr float Display = 64, Title = 42, Heading = 34, Body = 26, Small = 22;
}

inline constexpr float ScreenMargin = 24;
/// The side of the smallest square that a finger finds.
inline constexpr float TouchSize = 88;

/// The colours in which buttons, discs, frames and bars come.
enum class Tone { Violet, Orange, Green, Red, Blue, Gold, Teal, Purple };

} // namespace Quorin

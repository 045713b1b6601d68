#pragma once

#include "data/EnumNames.h"

namespace Quorin {

/// A terrain flag, or a mask of them. A tile's low bits choose its picture and take no part in any rule: the names
/// `Ground0` to `Ground29` and `Obstacle0` to `Obstacle30` stand for the flag plus 1, plus 2 and so on.
enum class TileType : int {
    LowLand = 0x1000000,
    Ground = 0x2000000,
    HighLand = 0x4000000,
    Obstacle = 0x8000000,
    All = 0xF000000,
};

constexpr TileType operator|(TileType a, TileType b) {
    return static_cast<TileType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr TileType operator&(TileType a, TileType b) {
    return static_cast<TileType>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool Matches(TileType tile, TileType mask) {
    return (tile & mask) != TileType{};
}

/// The N of `GroundN` or `ObstacleN`; -1 for a bare flag.
constexpr int TileVariant(TileType tile) {
    return (static_cast<int>(tile) & 0xFFFFFF) - 1;
}

std::span<const Enumerator> Enumerators(TileType);

} // namespace Quorin

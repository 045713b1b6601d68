#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Table.h"
#include "data/TileType.h"

namespace Quorin {

struct FixedMapObj {
    std::string id;
    int x = 0;
    int y = 0;
    int teammate = 0; ///< 1 puts a monster on the player's side.
    QUORIN_FIELDS(id, x, y, teammate)
};

struct MapNpcInfo {
    std::string id;
    int x = 0;
    int y = 0;
    QUORIN_FIELDS(id, x, y)
};

/// One map file.
struct MapData {
    /// Every battle is fought on a board of this size; the file gives its tiles row by row.
    static constexpr int Width = 10;
    static constexpr int Height = 6;

    std::string Env;
    std::vector<TileType> tiles; ///< Row by row, starting at y = 0.
    std::vector<std::array<int, 2>> RespawnForChamp;
    std::vector<std::array<int, 2>> RespawnForEnemy;
    std::vector<FixedMapObj> Decorations;
    std::vector<FixedMapObj> FixedNpcs;
    std::vector<int> RandomItemsNum; ///< Least and most, both included.
    std::vector<FixedMapObj> FixedItems;
    std::vector<FixedMapObj> FixedObstacle;
    std::optional<MapNpcInfo> Boss; ///< The anchor: the body's smallest x and largest y.
    std::optional<MapNpcInfo> Npc2Protect;
    std::optional<MapNpcInfo> EscapePort;
    int RoundLimit = 0;
    QUORIN_FIELDS(Env, tiles, RespawnForChamp, RespawnForEnemy, Decorations, FixedNpcs, RandomItemsNum, FixedItems,
                  FixedObstacle, Boss, Npc2Protect, EscapePort, RoundLimit)
};

} // namespace Quorin

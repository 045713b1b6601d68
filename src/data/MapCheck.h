#pragma once

#include <string>

#include "data/MapData.h"

namespace Quorin {

class GameData;

/// Map files are read when a battle begins, and a broken one would stop that battle in the middle of a run. So the
/// maps are read and checked with the tables, and one that no battle could be fought on is refused by its file and
/// field, as a broken table is.
class MapCheck {
public:
    /// Reads every map file, and every map that a battle or a boss names, and keeps them. Throws a `DataError`.
    static void RefuseUnplayable(const GameData& data);

    /// What every battle needs of a map, whatever its kind: its cells on the board, one unit to a cell, and the
    /// monsters and items it places known to their tables.
    static void RefuseBroken(const GameData& data, const std::string& name, const MapData& map);
};

} // namespace Quorin

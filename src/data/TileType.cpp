/*
 * Builds the list of tile names once, on the first call of `Enumerators`, and hands out views of
 * it afterwards.
 */
#include "data/TileType.h"

#include <deque>

namespace Quorin {
namespace {

// The enumerators only view their names, so the strings live in a deque, whose elements stay in
// place as more are appended.
struct TileNames {
    std::deque<std::string> spellings;
    std::vector<Enumerator> enumerators;

    TileNames() {
        Add("LowLand", TileType::LowLand);
        Add("Ground", TileType::Ground);
        Add("HighLand", TileType::HighLand);
        Add("Obstacle", TileType::Obstacle);
        Add("All", TileType::All);
        // The offset is one above the number: `Ground0` is 0x2000001, which `TileVariant` turns
        // back into 0.
        for (int i = 0; i <= 29; ++i) Add("Ground" + std::to_string(i), TileType::Ground, i + 1);
        for (int i = 0; i <= 30; ++i) {
            // The odd spelling is part of the format.
            Add(i == 15 ? "sObstacle15" : "Obstacle" + std::to_string(i), TileType::Obstacle, i + 1);
        }
    }

    void Add(std::string name, TileType flag, int offset = 0) {
        enumerators.push_back({spellings.emplace_back(std::move(name)), static_cast<int>(flag) + offset});
    }
};

} // namespace

std::span<const Enumerator> Enumerators(TileType) {
    static const TileNames names;
    return names.enumerators;
}

} // namespace Quorin

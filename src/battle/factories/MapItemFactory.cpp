/*
 * Turns the item table into objects on a battle's map. An environment's name becomes a number,
 * which both selects the items that list it and serves as the index of the kept result; Create
 * then makes one item by its ID.
 */
#include "battle/factories/MapItemFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/map/ItemOnMap.h"
#include "battle/rules/Battle.h"
#include "data/GameData.h"
#include "framework/Assert.h"

namespace Quorin::MapItemFactory {
namespace {

constexpr std::size_t EnvironmentCount = 11;

} // namespace

int MapId(std::string_view environment) {
    // The position is the number, so "Arena" is 0 and "Cave" is 1; reordering the names would
    // change which items match.
    static constexpr std::array<std::string_view, EnvironmentCount> environments{
        "Arena", "Cave", "City", "Desert", "Forest", "Grass", "Palace", "Sea", "Snow", "Volcano", "Warehouse"};
    const auto found = std::ranges::find(environments, environment);
    FC::Assert(found != environments.end(), [&] { return fmt::format("no such an environment: {}", environment); });
    return static_cast<int>(found - environments.begin());
}

const std::vector<std::string>& AvailableItems(std::string_view environment) {
    const int number = MapId(environment);
    const auto& items = GameData::Instance().MapItems;
    // Every battle asks for its map's list; the table hardly ever changes while the program runs.
    struct Kept {
        std::uint64_t revision = 0;
        std::vector<std::string> items;
    };
    // Each thread keeps its own lists, so filling one needs no lock.
    thread_local std::array<Kept, EnvironmentCount> kept;
    Kept& place = kept.at(static_cast<std::size_t>(number));
    if (place.revision == items.Revision()) return place.items;

    std::vector<std::string> available;
    available.reserve(static_cast<std::size_t>(items.Count()));
    for (const auto& entry : items) {
        const MapItemConfig& item = entry.second;
        // Obstacles are passed over before the check below, so only the other items must have an
        // Env.
        if (item.IsObstacle == 1) continue;
        FC::Assert(item.Env.has_value(), [&] { return "the map item has no Env: " + entry.first; });
        if (std::ranges::count(*item.Env, number) > 0) available.push_back(entry.first);
    }
    place = {items.Revision(), std::move(available)};
    return place.items;
}

ItemOnMap* Create(std::string_view id, Battle& battle) {
    const MapItemConfig* config = GetCfg(id, GameData::Instance().MapItems);
    FC::Assert(config != nullptr, [&] { return fmt::format("no such an item: {}", id); });

    // Made through the battle, then filled from the config; for both marks only the value 1 counts
    // as set.
    auto* item = battle.Make<ItemOnMap>(&battle);
    item->ID = id;
    item->SetSetPos(config->SetPos == 1);
    item->SetOnlyOnce(config->OnlyOnce == 1);
    item->BuffType = config->Buff;
    return item;
}

} // namespace Quorin::MapItemFactory

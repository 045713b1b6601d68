// A map file, read and checked as the game reads one as it starts, and a battle built and begun on it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "data/MapCheck.h"
#include "data/reader/JsonReader.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"

namespace Quorin::Fuzz {
namespace {

const char* const Kinds[] = {"Normal", "Elite", "Escape", "Protect"};

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        const AssetStore shipped;
        for (const std::string& name : shipped.List("Config/Maps")) {
            const std::string text = shipped.Load("Config/Maps/" + name).value();
            seed(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        }
    });
    Fuzz::Profiles::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    MapData map;
    try {
        map = JsonReader::Parse<MapData>({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    GameData& tables = GameData::Instance();
    try {
        // The game refuses such a map as it starts, before any battle.
        MapCheck::RefuseBroken(tables, "Fuzzed", map);
    } catch (const DataError&) {
        return 0;
    }

    // The map stands in for every map of one kind of battle, so that the factory cannot but choose it.
    const std::string kind = Fuzz::Kinds[size % std::size(Fuzz::Kinds)];
    for (const std::string& name : tables.AvailableMaps.At(kind)) tables.SetMap(name, map);
    try {
        const auto running = RunningBattle::Begin(Fuzz::Profiles::Party(kind == "Escape" ? 1 : 4), kind, 1);
        running->Room.DoPrepared();
        Fuzz::Profiles::Play(*running, 3);
        running->Room.Surrender();
        Fuzz::Profiles::Play(*running, 3);
    } catch (const std::exception&) {
        // A map that cannot hold a battle is broken data, which throws.
    }
    return 0;
}

// The game's own maps and monsters, built and played as a run would.

#include <set>

#include "battle/messages/RunningBattle.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

// The fixture registers one hero, Sentinel, whose attack range of 1 means that it has to stand
// right beside a foe to strike. That is why CanEngage asks for a distance of exactly 1.
class ShippedMaps : public BattleTest {
protected:
    ShippedMaps() {
        Data().Heros.Set("Sentinel", {.CardTypes = {"ATK", "ES"},
                                      .AttackType = "chaos",
                                      .MaxHP = 200,
                                      .ATK = 40,
                                      .POW = 40,
                                      .AttackRange = Distances{1}});
    }

    static std::shared_ptr<RunningBattle> Open(const std::string& type, int seed) {
        auto run = std::make_shared<PlainRun>();
        // An Escape battle gets a party of one, and the other types get four copies of the same
        // hero.
        for (int slot = 0; slot < (type == "Escape" ? 1 : 4); ++slot) {
            run->Party.push_back(std::make_shared<HeroInfo>());
            run->Party.back()->ID = "Sentinel";
        }
        return RunningBattle::Begin({.Run = run, .Statues = {{"ATK", 0}, {"ES", 0}, {"PT", 0}, {"EN", 0}}}, type, seed);
    }

    /// Whether a walker from that cell can get next to an enemy.
    static bool CanEngage(const BattleMap& map, Cell from) {
        bool can = false;
        map.ForeachObjs<Warrior>([&](int x, int y, const Warrior* unit) {
            if (unit->Team != Teams::Enemy) return;
            const Path path = map.FindPath(from.X, from.Y, x, y, 60, TileType::Ground, Teams::Player);
            // A path is a flat list of coordinates, so its last two numbers are the cell where the
            // walk ends: {1, 2, 1, 3} ends at (1, 3). An empty path leaves the walker at its
            // start, which still counts if an enemy stands next to it.
            const Cell end = path.empty() ? from : Cell{path[path.size() - 2], path.back()};
            can = can || Distance(end, {x, y}) == 1;
        });
        return can;
    }

    static constexpr std::array types{"Normal", "Elite", "Boss", "Escape", "Protect"};
};

TEST_F(ShippedMaps, AllComeUpAndEveryStartCellCanReachAnEnemy) {
    // The guide battle is not among the types opened below, so its map goes in first. Otherwise
    // the comparison at the end would miss it unless some seed happened to draw it.
    std::set<std::string> seen{QuorinFactory::BattleFactory().CreateBattleGuide()->Map().Name};
    for (const char* type : types) {
        for (int seed = 0; seed < 200; ++seed) {
            const auto running = Open(type, seed);
            BattleMap& map = running->Battle->Map();
            seen.insert(map.Name);
            for (const auto& [x, y] : map.RespawnForChamp()) {
                ASSERT_TRUE(CanEngage(map, {x, y})) << map.Name << ", seed " << seed;
            }
        }
    }
    // This fails both ways: for a listed map that no seed drew, and for a drawn map that is not
    // listed.
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(Data().Assets.List("Config/Maps")));
}

// A party that never moves shows that the monsters find it, and that all their passives get along.
TEST_F(ShippedMaps, NoBattleStallsAgainstAPartyThatStandsStill) {
    for (const char* type : types) {
        for (int seed = 0; seed < 40; ++seed) {
            const auto running = Open(type, seed);
            BattlePVE& battle = *running->Battle;
            battle.PlayerPrepared(Teams::Player);
            while (!battle.Finished && battle.RoundNum < 60) battle.ActionDone(Teams::Player);
            // A battle still open at round 60 counts as stalled. The same cap makes the loop above
            // end.
            EXPECT_TRUE(battle.Finished) << battle.Map().Name << ", seed " << seed;
        }
    }
}

} // namespace
} // namespace Quorin

/*
 * Tests how a difficulty's config row and a seed become a trial map. Deal builds the map on a
 * scratch profile, from a shipped row or from one written over Hard, and IDs flattens a route to
 * card names. The tests check placement over many seeds, the exact order of random draws, rows
 * that cannot be filled, and which cards a side road type can yield.
 */
#include "battle/factories/WarriorFactory.h"
#include "framework/FC.h"
#include "support/common/FailureOf.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class RouteMapTest : public RunTest {
public:
    /// On a profile of its own, without requests.
    TrialMap& Deal(Difficulty difficulty, int seed) {
        // The order matters: the run has to exist before it can hold a difficulty, and the
        // difficulty has to be set before the map is made from its row.
        Rules().CreateFactionMode(Scratch, seed);
        Scratch.Run().Difficulty = difficulty;
        Rules().CreateNewTrialMap_Faction(Scratch);
        return Scratch.Run().Map();
    }
    // The row replaces Hard in the test's config, so a later deal at Hard in the same test uses it
    // too.
    TrialMap& Deal(const TrialDiffInfo& row, int seed = 5) {
        Data.Config.TrialDiffInfoDic.Set("Hard", row);
        return Deal(Difficulty::Hard, seed);
    }
    static std::vector<std::string> IDs(const TrialMap& map, int route) {
        return FC::Map(map.TrialRoutes.at(route)->DestinyCards,
                       [](const DestinyCardPtr& card) { return card ? card->ID : "-"; });
    }

    Player Scratch;
};

TEST_F(RouteMapTest, ShippedMapsKeepThePlacementRules) {
    for (const Difficulty difficulty :
         {Difficulty::Mini, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Suffering}) {
        for (int seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(difficulty), seed));
            const TrialMap& map = Deal(difficulty, seed);
            // Sakia is in the set from the start, so the insert below fails if it is dealt as a
            // boss, just as it does for a boss repeated on another route of the map.
            std::set<std::string> bosses{"Sakia"};
            for (int route = 0; route < std::ssize(map.TrialRoutes); ++route) {
                const auto ids = IDs(map, route);
                ASSERT_THAT(ids.front(), testing::AnyOf("Normal", "Elite"));
                ASSERT_THAT(ids.back(), testing::AnyOf("Boss", "Treasure"));
                for (const char* id : {"-", "Workshop"}) ASSERT_EQ(std::ranges::count(ids, id), 0);
                for (const char* id : {"Tavern", "Portal", "ElfArtisan"}) ASSERT_LE(std::ranges::count(ids, id), 1);
                // These two may be absent (-1) or stand on the fourth floor, index 3.
                for (const char* id : {"Priest", "BoneFire"})
                    ASSERT_THAT(FC::IndexOf(ids, std::string(id)), testing::AnyOf(-1, 3));
                const auto boss = map.TrialRoutes[route]->BossID();
                ASSERT_TRUE(!boss || bosses.insert(*boss).second);
            }
            // A lone route is entered at once; with several, -1 means none has been chosen yet.
            ASSERT_EQ(map.CurrentRouteIndex, map.TrialRoutes.size() == 1 ? 0 : -1);
        }
    }
}

// Saves hold the generator, so the order of the draws is part of the format.
TEST_F(RouteMapTest, DrawsSeedsThenBossesThenFirstFloorsThenTheRest) {
    const TrialMap& map = Deal({.Route = 1, .Length = 4, .Boss = 1, .Normal = 1, .Elite = 1, .Tavern = 1});

    // Replays the draws by hand from 5, the default seed of Deal. One seed per card type comes
    // first, in this order.
    SRandom random(5);
    Table<int> seeds;
    for (const char* id : {"Boss", "Normal", "Elite", "Tavern"}) seeds.Add(id, random.Next());
    auto bosses = QuorinFactory::WarriorFactory().GetBossTypes();
    // Sakia must go before the draw, because the list's size bounds the index.
    std::erase(bosses, "Sakia");
    const std::string boss = bosses[random.NextIndex(bosses.size())];
    const bool normalFirst = random.Next(0, 2) == 0;
    std::vector<std::string> expected{normalFirst ? "Normal" : "Elite", "Tavern", "Tavern", "Boss"};
    // The battle that lost the first floor takes floor 1 or 2 and the Tavern keeps the other. With
    // Normal first and a draw of 1, the route is Normal, Elite, Tavern, Boss.
    expected[1 + random.Next(0, 2)] = normalFirst ? "Elite" : "Normal";

    EXPECT_EQ(IDs(map, 0), expected);
    EXPECT_EQ(map.TrialRoutes[0]->BossID(), boss);
    for (const auto& card : map.TrialRoutes[0]->DestinyCards) EXPECT_EQ(card->SrandSeed, seeds.At(card->ID));
    // Equal generator states also reveal a surplus draw that changed no card.
    EXPECT_EQ(BytesOf(Scratch.Run().Random()), BytesOf(random));
}

TEST_F(RouteMapTest, ACardThatFitsNowhereBecomesABattle) {
    // A route holds at most one Tavern, so the second turns into a Normal, as does a BoneFire that
    // misses its floor.
    EXPECT_THAT(IDs(Deal({.Route = 1, .Length = 4, .Normal = 1, .Tavern = 2, .BoneFire = 1}), 0),
                testing::UnorderedElementsAre("Normal", "Normal", "Tavern", testing::AnyOf("BoneFire", "Normal")));
    EXPECT_THAT(IDs(Deal({.Route = 1, .Length = 2, .Normal = 1, .Priest = 1}), 0), ElementsAre("Normal", "Normal"));
}

TEST_F(RouteMapTest, BrokenRows) {
    // Boss and Treasure both belong on the last floor, so one is left out and the middle floor
    // stays empty.
    EXPECT_THAT(IDs(Deal({.Route = 1, .Length = 3, .Boss = 1, .Treasure = 1, .Normal = 1}), 0),
                ElementsAre("Normal", "-", "Treasure"));

    // Two cards compete for one floor. The message names Normal because the Portal has already
    // been turned into a battle.
    Deal({.Route = 1, .Length = 1, .Normal = 1, .Portal = 1});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("player seed 5, cannot set Normal to any route \rthe map status:\rroute 0 :Normal \r"));

    EXPECT_ANY_THROW(Deal({.Route = 30, .Length = 2, .Boss = 30}));
    EXPECT_EQ(FailureOf([&] { Deal(Difficulty::Gallery, 1); }), "Config/trialDiffInfo has no row Gallery");
}

TEST_F(RouteMapTest, EasyIsAlwaysTheSameRoad) {
    EXPECT_THAT(IDs(Deal(Difficulty::Easy, 9), 0), ElementsAre("Normal", "Tavern", "Elite", "Treasure"));
}

TEST_F(RouteMapTest, SideRoadsDependOnTheDifficulty) {
    Data.Config.DestinyEventCardCfgDic = {{"Workshop", 1}, {"MineCave", 1}, {"BlackMarket", 1}, {"Altar", 1}};
    const auto drawn = [](const char* type, Difficulty difficulty) {
        // A fixed seed keeps the sixty draws repeatable, and the set sorts the ids, so the
        // expected lists are alphabetical.
        SRandom random(3);
        std::set<std::string> ids;
        for (int i = 0; i < 60; ++i) ids.insert(DestinyCard::CreateDestinyCard(type, &random, difficulty)->ID);
        return ids;
    };
    EXPECT_THAT(drawn("Byroad", Difficulty::Normal), ElementsAre("Altar"));
    EXPECT_THAT(drawn("Byroad", Difficulty::Hard), ElementsAre("Altar", "BlackMarket", "MineCave"));
    EXPECT_THAT(drawn("Byroad", Difficulty::Suffering), testing::Contains("Workshop"));
    EXPECT_THAT(drawn("Exchange", Difficulty::Hard), ElementsAre("BlackMarket", "Portal"));
    EXPECT_THAT(drawn("Special", Difficulty::Hard), ElementsAre("TrappedCaravan"));
    EXPECT_THAT(drawn("Picnic", Difficulty::Hard), ElementsAre("Normal"));
    EXPECT_EQ(FailureOf([] { DestinyCard::CreateDestinyCard("Byroad", nullptr); }),
              "this type of destiny card need srand to create");
}

} // namespace
} // namespace Quorin

/*
 * Pins down the stored bytes of a HeroInfo, the tie between level and runes, the choice of card
 * type and the sorting of heroes. Card types are read from the Heros table of the newest living
 * GameData, so the tests that need them make one before the hero. Refusals are compared by their
 * text, which FailureOf returns.
 */
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

TEST(HeroInfo, StoresItsFieldsInAFrame) {
    HeroInfo hero("Al", 3);
    hero.SetCurrentBattleCardIndex(1);
    hero.Runes = {true, false, true, false};
    hero.HealthyState = HeroHealtyState::Dead;
    // Integers take four bytes, lowest first. The leading 22 counts the bytes after itself: ID
    // length 4, letters 2, level 4, card index 4, one byte for each of four runes, state 4.
    Bytes stored{22, 0, 0, 0, 2, 0, 0, 0, 'A', 'l', 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 3, 0, 0, 0};

    WriteBuffer writer;
    hero.Serialize(writer);
    EXPECT_EQ(writer.Data(), stored);

    for (const auto& [state, meaning] : {std::pair{2, HeroHealtyState::Healthy}, {4, HeroHealtyState::Dead}}) {
        // Offset 22 is the low byte of the state. Reading accepts more than writing produces: Dead
        // is written as 3, yet 4 reads as Dead too.
        stored[22] = static_cast<std::uint8_t>(state);
        RingBuffer reader(stored);
        HeroInfo read;
        read.Deserialize(reader);
        EXPECT_EQ(read.HealthyState, meaning);
        EXPECT_EQ(read.Runes, hero.Runes);
    }
}

TEST(HeroInfo, LosesTheRunesOfTheLevelsItLoses) {
    HeroInfo hero("Al");
    hero.LevelUp(9);
    hero.Runes.fill(true);
    EXPECT_EQ(hero.TotalRunePoints(), 10);

    hero.LevelDown(2);
    EXPECT_EQ(hero.Lv, 2);
    // At level 2 the runes in slots 2 and 3 are gone.
    EXPECT_THAT(hero.EquippedRuneSlots(), ElementsAre(0, 1));
    EXPECT_EQ(FailureOf([] { HeroInfo::RunePoint(4); }), "rune slot index should be in range [0, 3] instead of 4");
}

TEST(HeroInfo, ChoosesBetweenItsTwoCardTypes) {
    GameData data;
    data.Heros.Set("Al", {.CardTypes = {"ATK", "EN"}});
    HeroInfo hero("Al");

    hero.SetCurrentBattleCardIndex(1);
    EXPECT_EQ(hero.CurrentCardType(), "EN");
    EXPECT_EQ(hero.AnotherCardType(), "ATK");
    EXPECT_EQ(FailureOf([&] { hero.SetCurrentBattleCardIndex(2); }),
              "can not set CurrentBattleCardIndex as 2 to hero: Al");
}

/// The hero's row is looked up once, so what it reads must follow the row, the table, a table made anew and the ID.
TEST(HeroInfo, ReadsItsCardTypesFromTheTableAsItNowStands) {
    GameData data;
    data.Heros.Set("Al", {.CardTypes = {"ATK", "EN"}});
    data.Heros.Set("Bo", {.CardTypes = {"PT", "ES"}});
    HeroInfo hero("Al");
    EXPECT_EQ(hero.CurrentCardType(), "ATK");

    // Writes through the pointer into the table, so a hero that had copied the list would still
    // answer ATK.
    data.Heros.Find("Al")->CardTypes[0] = "ES";
    EXPECT_EQ(hero.CurrentCardType(), "ES") << "a row changed in place";
    data.Heros.Remove("Al");
    EXPECT_EQ(FailureOf([&] { (void)hero.CurrentCardType(); }), "can not find cfg of Al");
    data.Heros.Set("Al", {.CardTypes = {"EN", "ATK"}});
    EXPECT_EQ(hero.CurrentCardType(), "EN") << "a row added again";
    // The ID is a plain field: no setter runs that could drop the remembered row.
    hero.ID = "Bo";
    EXPECT_EQ(hero.CurrentCardType(), "PT") << "another hero";
    {
        GameData other;
        other.Heros.Set("Bo", {.CardTypes = {"ATK", "EN"}});
        EXPECT_EQ(hero.CurrentCardType(), "ATK") << "the tables of the newest data";
    }
    EXPECT_EQ(hero.CurrentCardType(), "PT") << "the first tables again";
}

TEST(HeroInfo, SortsByHealthThenLevelThenID) {
    std::vector<std::shared_ptr<HeroInfo>> heros;
    for (const auto& [id, lv] : {std::pair{"Dead", 4}, {"ab", 1}, {"a", 1}, {"Z", 1}, {"z", 2}}) {
        heros.push_back(std::make_shared<HeroInfo>(id, lv));
    }
    // This hero has the highest level, 4, and would come first if health were not compared before
    // level. Among the level 1 heroes IDs go by character code, so Z precedes a.
    heros[0]->SetHealthyState(HeroHealtyState::Dead);

    std::vector<std::string> ids;
    for (const auto& hero : HeroInfoExt::SortHeroInfo(heros)) ids.push_back(hero->ID);
    EXPECT_THAT(ids, ElementsAre("z", "Z", "a", "ab", "Dead"));
}

} // namespace
} // namespace Quorin

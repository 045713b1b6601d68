/*
 * Tests how Track raises the damage a marked foe takes, and which attacks on it bring cards.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Corvin = PlainFigures;

TEST_F(Corvin, TrackExposesHisQuarryAndHisOwnAttacksOnItDrawCards) {
    auto corvin = AddKit("Corvin");
    auto mate = AddHero({.Range = Distances{2}});
    auto foe = AddEnemy();
    SetHand("");
    SetEnergy(80);
    CastAt(corvin, foe);
    EXPECT_EQ(Lost(foe), 200);
    Strike(mate, foe);
    EXPECT_EQ(Lost(foe), 200 + 150);
    // Neither the cast that marks the foe nor the mate's blow deals a card.
    EXPECT_EQ(HandSize(), 0);

    AddEnemy();
    foe->HP = 1;
    Ready(corvin);
    // The foe is already marked, so this cast draws, even though 1 health can't survive it.
    CastAt(corvin, foe);
    EXPECT_EQ(HandSize(), 1);
}

TEST_F(Corvin, WithAllRunesEveryHeroEarnsShieldCardsAndAKillFillsTheHand) {
    auto corvin = AddKit("Corvin", AllRunes);
    auto mate = AddHero({.Range = Distances{2}});
    auto summon = AddAlly({.At = Cell{4, 1}});
    auto foe = AddEnemy({.HP = 500});
    AddEnemy();
    SetHand("");
    SetEnergy(80);
    CastAt(corvin, foe);
    EXPECT_TRUE(Has(foe, "RESDec") && Has(foe, "ARMDec"));
    EXPECT_FALSE(Has(foe, "Exhaust"));

    Strike(mate, foe);
    Strike(summon, foe);
    // One ES, earned by the mate: the summon is no hero and brings none.
    EXPECT_EQ(Hand(), "ES");
    Ready(corvin);
    CastAt(corvin, foe);
    EXPECT_EQ(HandSize(), 8);
}

} // namespace
} // namespace Quorin

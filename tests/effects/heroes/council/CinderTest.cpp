/*
 * Puts fire on both sides and watches how Cinder gains from it, by growing stronger at the turn's
 * end and by consuming it in her breath.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Cinder = PlainFigures;

TEST_F(Cinder, GrowsStrongerOnlyWhileBurning) {
    auto cinder = AddKit("Cinder");
    auto foe = AddEnemy();
    Give(cinder, "Burning");
    // Catching fire is not enough; the gain comes when the turn ends.
    EXPECT_FALSE(Has(cinder, "POWInc"));
    EndTurn();
    EXPECT_TRUE(Has(cinder, "POWInc") && Has(cinder, "RESInc"));
    EXPECT_FALSE(Has(foe, "Burning"));
}

TEST_F(Cinder, FireBreathFeedsOnTheFiresOfOthers) {
    auto cinder = AddKit("Cinder");
    auto mate = AddHero();
    auto foe = AddEnemy();
    // The conversions give the braced list a single element type, without which the loop could not
    // deduce one.
    for (Unit unit : {Unit(cinder), Unit(mate), foe}) Give(unit, "Burning");
    Strike(cinder, foe, "EN EN ES");
    EXPECT_EQ(Lost(foe), 400);
    EXPECT_EQ(Layers(foe, "RESDec"), 3);
    // Fires on friend and foe alike are consumed, but never her own.
    EXPECT_FALSE(Has(mate, "Burning") || Has(foe, "Burning"));
    EXPECT_TRUE(Has(cinder, "Burning"));
}

TEST_F(Cinder, WithAllRunesEveryoneElseBurnsAndTheBreathIsCriticalChaos) {
    auto cinder = AddKit("Cinder", AllRunes);
    auto mate = AddHero();
    auto foe = AddEnemy({.RES = 100});
    Begin();
    EXPECT_TRUE(Has(cinder, "POWInc") && Has(mate, "Burning") && Has(foe, "Burning"));
    EXPECT_FALSE(Has(cinder, "Burning"));

    Strike(cinder, foe, "EN EN ES");
    // The foe's resistance of 100 does not lower the damage.
    EXPECT_EQ(Lost(foe), 300);
    EXPECT_EQ(Layers(foe, "RESDec"), 3);
}

} // namespace
} // namespace Quorin

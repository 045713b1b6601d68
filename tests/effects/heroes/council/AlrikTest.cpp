/*
 * Looks at the energy Alrik adds to cards and at his blast, which without runes hits friend and
 * foe around him. AllRunes turn it into a blast over the whole map that spares the team and grows
 * with each use up to a limit.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Alrik = PlainFigures;

TEST_F(Alrik, EnergyCardsAreWorthMoreToTheWholeTeam) {
    AddKit("Alrik");
    auto mate = AddHero();
    AddEnemy();
    const Route route = Spending(mate, "EN ATK EN");
    // The estimate has to be read before the walk spends the cards: 15 for each EN, none for ATK,
    // 30 in total.
    EXPECT_EQ(Battle().EstimatedAddENOnCardConsume(Battle().AvailableCards[0]), 15);
    Move(mate, route);
    EXPECT_EQ(Battle().Energy, 30);
}

TEST_F(Alrik, OblivionSparesNothingAroundHim) {
    auto alrik = AddKit("Alrik");
    auto mate = AddHero();
    auto near = AddEnemy({.At = Cell{3, 2}, .ARM = 100, .RES = 100});
    auto far = AddEnemy({.At = Cell{4, 1}});
    auto nearItem = AddItem("Whetstone", {1, 0});
    auto farItem = AddItem("Whetstone", {0, 0});
    SetEnergy(40);
    Cast(alrik);
    EXPECT_EQ(Lost(mate), 200);
    // Armour and resistance of 100 take nothing off the blast.
    EXPECT_EQ(Lost(near), 200);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_FALSE(nearItem->IsOnMap());
    EXPECT_TRUE(farItem->IsOnMap());
}

TEST_F(Alrik, WithAllRunesOblivionCoversTheMapAndGrows) {
    auto alrik = AddKit("Alrik", AllRunes, {.Card = "PT"});
    auto mate = AddHero();
    auto foe = AddEnemy({.At = Cell{9, 5}, .HP = 5000});
    auto item = AddItem("Whetstone", {7, 0});
    Begin();
    EXPECT_EQ(HandSize(), 5);
    EXPECT_EQ(Battle().AvailableCards.back()->Name, "EN");
    Move(mate, Spending(mate, "EN EN"));
    EXPECT_EQ(Battle().Energy, 20);
    EXPECT_TRUE(alrik->CanFly());

    for (const int damage : {200, 300, 400, 500, 500}) {
        // Restoring health before each cast lets the loss show that cast alone; it climbs by 100
        // and stops at 500.
        foe->HP = 5000;
        SetEnergy(100);
        Ready(alrik);
        Cast(alrik);
        EXPECT_EQ(Lost(foe), damage);
        EXPECT_EQ(Battle().Energy, 0);
    }
    EXPECT_EQ(Lost(mate), 0);
    EXPECT_FALSE(item->IsOnMap());
}

} // namespace
} // namespace Quorin

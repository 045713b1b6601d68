/*
 * Checks what Maren turns leftover cards and shield into, with a bare kit and with runes, on small
 * battles built through the shared fixture.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Maren = PlainFigures;

TEST_F(Maren, LeftoverCardsShieldTheTeam) {
    // Three leftover cards give 75 shield, 25 a card, in both rows; health moves only with the
    // runes, from 100 to 850.
    const std::pair<Runes, int> cases[] = {{{}, 100}, {AllRunes, 850}};
    for (const auto& [runes, health] : cases) {
        Clear();
        AddKit("Maren", runes);
        auto mate = AddHero({.HP = 100, .MaxES = 100});
        AddEnemy();
        SetHand("PT PT PT");
        int shield = 0;
        // Reads the shield as the player's side finishes, while EndTurn is still running. The
        // references to shield and mate hold for this pass of the loop only.
        Watch(&BattlePVE::AfterActionDone, [&](int team) {
            if (team == Teams::Player) shield = mate->ES;
        });
        EndTurn();
        EXPECT_EQ(shield, 75);
        EXPECT_EQ(mate->HP, health);
    }
}

TEST_F(Maren, EclipseSpendsHerShieldOnFriendAndFoe) {
    auto maren = AddKit("Maren");
    auto mate = AddHero({.HP = 100});
    auto far = AddEnemy({.At = Cell{9, 5}});
    SetEnergy(40);
    CastAt(maren, mate, Spending(maren, "ES ES"));
    EXPECT_EQ(mate->HP, 180);
    EXPECT_EQ(Lost(far), 80);
    EXPECT_EQ(maren->ES, 0);
}

TEST_F(Maren, AnEmptyShieldHealsAndStrikesForNothingAndCycleBringsNothingBack) {
    auto maren = AddKit("Maren", {"Cycle"});
    auto mate = AddHero({.HP = 100});
    auto foe = AddEnemy({.At = Cell{9, 5}});
    Begin();
    SetEnergy(40);
    // Emptied after Begin, so that a shield given at the start of battle can't feed the cast.
    maren->ES = 0;
    CastAt(maren, mate);
    EXPECT_EQ(std::tuple(mate->HP, Lost(foe), maren->ES), std::tuple(100, 0, 0));
}

TEST_F(Maren, WithAllRunesEclipseStrikesWithAFullShieldAndKeepsIt) {
    auto maren = AddKit("Maren", AllRunes, {.HP = 100});
    auto foe = AddEnemy();
    SetEnergy(40);
    CastAt(maren, maren);
    EXPECT_EQ(maren->HP, 100);
    EXPECT_EQ(Lost(foe), 300);
    EXPECT_EQ(maren->ES, 200);
}

} // namespace
} // namespace Quorin

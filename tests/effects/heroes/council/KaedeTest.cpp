/*
 * Traces Kaede's card flurry, the draw on her second attack, and her walk back to where she
 * started after attacking. The last two tests differ in whether that starting cell is still free.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Kaede = PlainFigures;

TEST_F(Kaede, HerSecondCutDrawsCardsAndTheFlurryGoesUnanswered) {
    auto kaede = AddKit("Kaede");
    auto foe = AddEnemy({.Counters = true});
    Strike(kaede, foe, "ATK ES");
    EXPECT_EQ(Lost(foe), 200);
    // The foe can counter, but the 40 shield is intact, so the flurry went unanswered.
    EXPECT_EQ(kaede->ES, 40);
    EXPECT_TRUE(Has(foe, "Untreatable"));
    EXPECT_EQ(HandSize(), 0);

    Strike(kaede, foe);
    EXPECT_EQ(HandSize(), 2);
    // The plain strike is answered, and half a blow, 50, uses up the 40.
    EXPECT_EQ(kaede->ES, 0);
}

TEST_F(Kaede, WithAllRunesSheCutsThroughArmourAndStepsBack) {
    auto kaede = AddKit("Kaede", AllRunes, {.At = Cell{0, 0}});
    auto foe = AddEnemy({.ARM = 100});
    Begin();
    EXPECT_EQ(HandSize(), 2);
    Path back;
    Watch(&BattlePVE::AfterMoveOnPath, [&](Warrior*, int, int, const Path& path) { back = path; });

    SetHand("PT ATK PT EN");
    Attack(kaede, foe, {{1, 0}, {1, 1}, {2, 1}});
    EXPECT_EQ(Lost(foe), 300);
    // The path is a flat list of x, y pairs: her steps reversed, without the cell she leaves.
    EXPECT_EQ(back, (Path{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(kaede->Pos(), (Cell{0, 0}));
    EXPECT_EQ(Hand(), "EN");
}

TEST_F(Kaede, SheStaysWhenHerCellHasBeenTaken) {
    auto kaede = AddKit("Kaede", AllRunes, {.At = Cell{1, 1}});
    auto foe = AddEnemy();
    // The hook fires during the attack, after she has left (1, 1) and before she would return.
    Rig(&BattlePVE::AttackEffectAct, [&] {
        Battle().AddWarriorAt(1, 1, QuorinFactory::WarriorFactory().CreateNpc("Specter", Battle(), Teams::Enemy));
    });
    SetHand("PT");
    Attack(kaede, foe, {{2, 1}});
    EXPECT_EQ(kaede->Pos(), (Cell{2, 1}));
}

} // namespace
} // namespace Quorin

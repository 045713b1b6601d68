/*
 * Tests a hero who is kept alive at 1 health for a while, and how Slaughter differs before and
 * after that.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Ansel = PlainFigures;

TEST_F(Ansel, SlaughterCutsThroughToTheUnitBehindAndTurnsToChaosOnceHeIsSaved) {
    auto ansel = AddKit("Ansel", {}, {.HP = 100});
    auto behind = AddHero({.At = Cell{4, 1}});
    auto foe = AddEnemy({.ARM = 100});
    Begin();
    Arrange([&] { EXPECT_EQ(Battle().SimulateAddHP(ansel, -100), 0); });
    Strike(ansel, foe, "ATK ATK");
    EXPECT_EQ(Lost(foe), 100); // a preview of his death has changed nothing
    EXPECT_EQ(Lost(behind), 200);

    // The first blow would take his last 100 health and leaves 1 instead; the second can't finish
    // him either.
    Strike(foe, ansel);
    Strike(foe, ansel);
    EXPECT_EQ(ansel->HP, 1);
    Strike(ansel, foe, "ATK ATK");
    // The same cards that dealt 100 against 100 ARM now deal the full 200.
    EXPECT_EQ(Lost(foe), 100 + 200);

    EndTurn(Rounds(ansel, "ImmortalBarriering"));
    EXPECT_TRUE(ansel->IsDead());
}

TEST_F(Ansel, EndlessSlaughterBuysATurnWithEachKill) {
    auto ansel = AddKit("Ansel", {"EndlessSlaughter"}, {.HP = 100});
    auto foe = AddEnemy({.HP = 150});
    AddEnemy();
    Strike(foe, ansel);
    // Read after he has been saved and before the kill, so the difference is the turn the kill
    // buys.
    const int rounds = Rounds(ansel, "ImmortalBarriering");
    Strike(ansel, foe);
    Strike(ansel, foe);
    EXPECT_EQ(Rounds(ansel, "ImmortalBarriering"), rounds + 1);
}

TEST_F(Ansel, WithAllRunesHeIsTougherButMortalAndStrikesOneTargetHard) {
    auto ansel = AddKit("Ansel", AllRunes, {.HP = 350});
    auto behind = AddHero({.At = Cell{4, 1}});
    auto foe = AddEnemy();
    Strike(ansel, foe, "ATK ATK");
    EXPECT_EQ(Lost(foe), 300);
    EXPECT_EQ(Lost(behind), 0);

    Strike(foe, ansel);
    EXPECT_EQ(ansel->HP, 300);
    Strike(ansel, foe, "ATK ATK");
    EXPECT_EQ(Lost(foe), 300 + 450);

    // A blow costs him 50 here, as 350 to 300 showed, so this one takes exactly what he has and
    // nothing holds him at 1.
    ansel->HP = 50;
    Strike(foe, ansel);
    EXPECT_TRUE(ansel->IsDead());
}

} // namespace
} // namespace Quorin

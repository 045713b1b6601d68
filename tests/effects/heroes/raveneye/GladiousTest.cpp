/*
 * Tests Gladious when he stands alone, in a duel, and with runes that extend his reach and rule
 * out critical hits.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Gladious = PlainFigures;

TEST_F(Gladious, RalliesOnlyWhenAlone) {
    // Three cards come in any case. The runes add three more, but not with an ally about, whose
    // presence also costs him the heal and ATKInc.
    const std::tuple<Runes, bool, int> cases[] = {{{}, true, 3}, {AllRunes, true, 6}, {AllRunes, false, 3}};
    for (const auto& [runes, alone, cards] : cases) {
        Clear();
        auto gladious = AddKit("Gladious", runes, {.HP = 100});
        if (!alone) AddAlly();
        AddEnemy();
        Begin();
        EXPECT_EQ(gladious->HP, alone ? 500 : 100);
        EXPECT_EQ(Has(gladious, "ATKInc"), alone);
        EXPECT_EQ(HandSize(), cards);
    }
}

TEST_F(Gladious, OnlyHisRivalCanHurtHimWhileTheDuelLasts) {
    auto gladious = AddKit("Gladious");
    AddHero();
    auto rival = AddEnemy();
    auto other = AddEnemy({.At = Cell{1, 1}, .POW = 100, .AttackType = "chaos"});
    SetEnergy(80);
    CastAt(gladious, rival);
    EXPECT_EQ(Lost(rival), 200);
    Strike(other, gladious);
    EXPECT_EQ(Lost(gladious), 0);

    // Waits out the duel by its own counter; the blow that did nothing before then takes 100.
    EndTurn(Rounds(rival, "DuelBuff"));
    Strike(other, gladious);
    EXPECT_EQ(Lost(gladious), 100);

    // Opens a second duel, to show that his death takes the buff off the rival.
    CastAt(gladious, rival);
    gladious->HP = 100;
    Strike(rival, gladious);
    EXPECT_TRUE(gladious->IsDead());
    EXPECT_FALSE(Has(rival, "DuelBuff"));
}

TEST_F(Gladious, WithAllRunesHeReachesFurtherStrikesBleedingTwiceAndKnowsNoCriticalHits) {
    auto gladious = AddKit("Gladious", AllRunes);
    auto mate = AddHero();
    auto foe = AddEnemy({.At = Cell{4, 1}, .Range = Distances{2}});
    // Exhaust is given to both in turn, and neither blow exceeds the plain 100.
    Give(gladious, "Exhaust");
    Strike(foe, gladious);
    EXPECT_EQ(Lost(gladious), 100);

    Warriors drinkers;
    Watch(&BattlePVE::GetDrugEffect, [&](Warrior* walker) { drinkers.push_back(walker); });
    Give(foe, "Exhaust");
    Strike(gladious, foe, "PT PT");
    Move(mate, Spending(mate, "PT PT"));
    EXPECT_EQ(Lost(foe), 100);
    // Both spent PT PT, but the drug effect comes up for the mate alone.
    EXPECT_EQ(drinkers, Warriors{mate});

    Give(foe, "Bleeding");
    SetEnergy(40);
    Ready(gladious);
    CastAt(gladious, foe);
    EXPECT_EQ(Lost(foe), 100 + 2 * 200);
}

} // namespace
} // namespace Quorin

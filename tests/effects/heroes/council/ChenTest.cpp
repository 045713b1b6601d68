/*
 * Shows Chen stripping buffs from those he hits and handing out further actions, by his cast or
 * through his runes. ActionDone is the flag to follow: attacking sets it, the cast clears it for a
 * teammate, and a stripping attack with AllRunes leaves it open.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Chen = PlainFigures;

TEST_F(Chen, StripsBuffsAndLetsAnAllyActAgain) {
    auto chen = AddKit("Chen");
    auto mate = AddHero();
    auto foe = AddEnemy();
    for (const char* status : {"ATKInc", "POWInc", "Root"}) Give(foe, status);
    Strike(chen, foe);
    EXPECT_FALSE(Has(foe, "ATKInc") || Has(foe, "POWInc"));
    EXPECT_TRUE(Has(foe, "Root"));
    EXPECT_TRUE(chen->ActionDone);
    EXPECT_EQ(chen->ES, 0);

    const auto* mantra = chen->GetActiveSkill<ISkillWithTargetFilter>();
    EXPECT_FALSE(mantra->TargetFilter(mate));
    // The mate becomes a valid target only after using up his action.
    Idle(mate);
    EXPECT_TRUE(mantra->TargetFilter(mate));
    SetEnergy(40);
    Ready(chen);
    CastAt(chen, mate);
    EXPECT_FALSE(mate->ActionDone);
}

TEST_F(Chen, IronWillAloneKeepsItsCount) {
    auto chen = AddKit("Chen", {"IronWill"});
    auto foe = AddEnemy();
    Give(foe, "ATKInc");
    Strike(chen, foe);
    Strike(chen, foe);
    // The second strike finds no buff left but still yields 50, as the count from the first is
    // kept.
    EXPECT_EQ(chen->ES, 50 + 50);
}

TEST_F(Chen, WithAllRunesStrippingEarnsShieldAndOneMoreAction) {
    auto chen = AddKit("Chen", AllRunes, {.MaxHP = 300});
    auto foe = AddEnemy();
    Give(foe, "ATKInc");
    Give(foe, "POWInc");
    Attack(chen, foe);
    EXPECT_EQ(Lost(foe), 100 + 150);
    EXPECT_EQ(chen->ES, 100);
    EXPECT_FALSE(chen->ActionDone);

    // With nothing left to strip, this attack adds no shield and closes his action, so the bonus
    // cannot repeat endlessly.
    Attack(chen, foe);
    EXPECT_EQ(chen->ES, 100);
    EXPECT_TRUE(chen->ActionDone);
}

TEST_F(Chen, SprintReturnsTheCardsOfTheActionAfterTheCasting) {
    for (const bool onHimself : {false, true}) {
        Clear();
        auto chen = AddKit("Chen", AllRunes);
        auto mate = AddHero();
        AddEnemy();
        auto runner = onHimself ? chen : mate;
        SetEnergy(40);
        CastAt(chen, runner, Spending(chen, "PT PT"));
        // The cards spent on the casting itself stay spent, even when he is his own target.
        EXPECT_EQ(Hand(), "");

        Ready(runner);
        Move(runner, Spending(runner, "ATK ES"));
        EXPECT_EQ(Hand(), "ATK ES");
        // One action uses up the effect.
        EXPECT_FALSE(Has(runner, "SprintBuff"));
    }
}

} // namespace
} // namespace Quorin

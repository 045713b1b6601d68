/*
 * Checks spells that take time: when they complete, how they bind their caster, and what
 * interrupts them. The sample spell tells its end through the caster's numbers: ATK goes from 0 to
 * 1 when it completes and POW becomes 1 when it is broken. Hooks that act on the start of a spell
 * must be set before Start.
 */
#include "battle/RulesTest.h"

namespace Quorin {
namespace {

class Channels : public RulesTest {
protected:
    Sample::Channel* Start() {
        Begin();
        Arrange([&] { Battle().AddChannelingSkill(Battle().CreatChannelingSkill("SampleChannel", caster, nullptr)); });
        // Null when the spell has already ended while being added.
        return caster->GetBuffSkill<Sample::Channel>();
    }

    const Unit hero = AddHero();
    const Unit caster = AddEnemy({.ATK = 0});
};

TEST_F(Channels, CompleteAtTheirTeamsNthTurnStartAndBindTheCaster) {
    Start();
    EndTurn();
    EXPECT_EQ(caster->ATK, 0);
    EXPECT_FALSE(caster->CanMove() || caster->CanAttack() || caster->CanFireSkill());
    EndTurn();
    EXPECT_EQ(caster->ATK, 1);
    EXPECT_TRUE(caster->CanMove() && caster->CanAttack() && caster->CanFireSkill());
}

TEST_F(Channels, OneShortenedToNothingEndsAtOnce) {
    Rig(&BattlePVE::BeforeAddChannelingBuff, [](Channeling* spell) { spell->MaxCount = 0; });
    EXPECT_EQ(Start(), nullptr);
    EXPECT_EQ(caster->ATK, 1);
}

TEST_F(Channels, EvenFailedAttemptsOnTheCasterInterrupt) {
    Tune("SampleChannel", {{"BreakTime", 2}});
    const auto* spell = Start();
    Give(hero, "SampleControl");
    Give(caster, "SampleMark");
    EXPECT_EQ(spell->Breaked, 0);

    // The control is refused, yet the attempt still counts as one of the two needed to break the
    // spell.
    Rig(&BattlePVE::PrepareAddBuffIfImmuned, [](Buff*, Warrior*, bool& cancel) { cancel = true; });
    Give(caster, "SampleControl");
    EXPECT_EQ(spell->Breaked, 1);
    EXPECT_TRUE(caster->IsChanneling());

    // The obstacle keeps the caster in place, and the vain push is the second attempt that breaks
    // the spell.
    SetTile({4, 1}, TileType::Obstacle);
    Battle().Knockback(caster, hero, nullptr);
    EXPECT_FALSE(caster->IsChanneling());
    EXPECT_EQ(caster->POW, 1);
    EXPECT_EQ(caster->ATK, 0);
}

TEST_F(Channels, TheSpellOrAHookMayRefuseTheInterruption) {
    auto* spell = Start();
    spell->Steadfast = true;
    Battle().GiveBuff("SampleControl", caster);
    Battle().Knockback(caster, hero, nullptr);
    EXPECT_TRUE(caster->IsChanneling());
    spell->Steadfast = false;
    Watch(&BattlePVE::PrepareBreakChanneling, [](Channeling*, bool& canBreak) { canBreak = false; });
    Battle().GiveBuff("SampleControl", caster);
    // Refused attempts are not counted, whether the spell or the hook refused them.
    EXPECT_EQ(spell->Breaked, 0);
}

} // namespace
} // namespace Quorin

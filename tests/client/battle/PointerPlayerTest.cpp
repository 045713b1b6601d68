/*
 * Each test hands single rule commands to PointerPlayer::Perform, then checks which operations
 * were sent and how the battle stands afterwards. The commands run in sequence on one battle, so a
 * later step starts from the cells and cards an earlier one left. Every Sent() expectation names
 * just the operation of the command before it.
 */
#include "HudTest.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/map/ItemOnMap.h"
#include "sim/Players.h"
#include "support/client/PointerPlayer.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using Kind = Sim::Command::Kind;

using PerformedCommand = HudTest;

TEST_F(PerformedCommand, TheHandTheItemAndTheTurnGoThroughTheirControls) {
    PointerPlayer::Perform({.What = Kind::ExchangeCards, .Target = {0, 2}});
    EXPECT_THAT(Sent(), ElementsAre("ExchangeBattleCards"));
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"ATK", "ES", "EN", "PT"}));

    PointerPlayer::Perform({.What = Kind::SortCards, .Unit = HeroIn(0)});
    EXPECT_THAT(Sent(), ElementsAre("SortingBattleCards"));
    EXPECT_FALSE(Battle().AutoSortCard) << "the switch is put back";

    ItemOnMap* item = MapItemFactory::Create("VitalityFruit", Battle());
    Battle().AddObjAt(5, 3, item);
    // The card usage is raised and the stage settled before the item is used, so the command meets
    // a board that already shows the item.
    Battle().ForceAddCardUsage(100);
    staged.Settle();
    PointerPlayer::Perform({.What = Kind::UseItem, .Unit = HeroIn(0), .Target = HeroIn(0)->Pos(), .Item = item});
    EXPECT_THAT(Sent(), ElementsAre("UseItem2"));
    EXPECT_NE(HeroIn(0)->GetBuffByID("Regeneration"), nullptr);

    // A command left at its defaults ends the turn: ActionDone is what goes out.
    PointerPlayer::Perform({});
    EXPECT_THAT(Sent(), ElementsAre("ActionDone"));
}

TEST_F(PerformedCommand, AHeroWalksStrikesAndRestsAsCommanded) {
    PointerPlayer::Perform({.What = Kind::Move, .Unit = HeroIn(1), .Walk = {2, 2}});
    EXPECT_THAT(Sent(), ElementsAre("MoveOnPath"));
    EXPECT_EQ(HeroIn(1)->Pos(), (Cell{2, 2}));

    Warrior* foe = Foe();
    // Walk is a flat list of x and y in pairs: {2, 1, 3, 1} leads over (2,1) to (3,1), the cell
    // beside the target at (4,1).
    PointerPlayer::Perform({.What = Kind::Attack, .Unit = HeroIn(0), .Walk = {2, 1, 3, 1}, .Target = {4, 1}});
    EXPECT_THAT(Sent(), ElementsAre("Attack"));
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{3, 1}));
    EXPECT_LT(foe->HP, 900);

    PointerPlayer::Perform({.What = Kind::Idle, .Unit = HeroIn(2)});
    EXPECT_THAT(Sent(), ElementsAre("Idle"));
    EXPECT_TRUE(HeroIn(2)->ActionDone);
}

TEST_F(PerformedCommand, AHeroWhoCannotMoveIsLeftToWaitForTheNextTurn) {
    // An empty hand leaves the greedy choice with nothing but Idle, which the ASSERT makes sure of
    // before the rest relies on it.
    Deal({});
    staged.Settle();
    SRandom dice(1);
    const Sim::Command idle = Sim::PlayGreedily(Battle(), dice);
    ASSERT_EQ(idle.What, Kind::Idle);
    // The screen has no button for it, so nothing is sent.
    PointerPlayer::Perform(idle);
    EXPECT_THAT(Sent(), testing::IsEmpty());
    // Given the same position, Choose passes over the idle hero and ends the turn instead.
    EXPECT_EQ(PointerPlayer::Choose(Battle(), dice).What, Kind::EndTurn);
    EXPECT_FALSE(idle.Unit->ActionDone) << "only set aside while choosing";
}

class PerformedCast : public HudTest {
protected:
    PerformedCast() : HudTest({"Ward", "Barlok", "Fizwick", "Melissa"}) { Battle().ForceAddEN(100); }
};

TEST_F(PerformedCast, ASkillIsFiredAtOnceOrAimedFromTheWalksEnd) {
    PointerPlayer::Perform({.What = Kind::Cast, .Unit = HeroIn(1)});
    EXPECT_THAT(Sent(), ElementsAre("FireActiveSkill"));
    EXPECT_EQ(HeroIn(1)->State, "BarlokArcher");

    // The one step to (2,1) is taken first, and the skill is then aimed at (3,1) from there.
    PointerPlayer::Perform({.What = Kind::CastAt, .Unit = HeroIn(0), .Walk = {2, 1}, .Target = {3, 1}});
    EXPECT_THAT(Sent(), ElementsAre("FireActiveSkillAt"));
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{2, 1}));
    EXPECT_LT(Foe()->HP, 900);
}

} // namespace
} // namespace Quorin

/*
 * Begins two battles from one context to check how a run's buffs and statues reach the field: a
 * Normal battle gets the energy and the statue's buff, an Escape battle neither.
 */
#include "battle/Effect.h"
#include "battle/messages/RunningBattle.h"
#include "effects/run/IdolAddHP.h"
#include "progression/profile/PlayerManager.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using RunEffectsInBattle = RunTest;

TEST_F(RunEffectsInBattle, ThePotionStatueComesLastAndEscapesGetNothing) {
    Muster();
    StandOn({"Normal"});
    MyRun().AddBattleEffect("Titanium");
    MyRun().AddExtraBattleBuff_Unlimited("FullEnergeAndCardUsage");
    BattleContext context{.Run = Me().Info, .Statues = Client.PlayerManager().GetStatues(Me())};
    context.Statues.Set("PT", 2);

    const auto normal = RunningBattle::Begin(context, "Normal", 3);
    EXPECT_EQ(normal->Battle->Energy, 100);
    // Taking the last ground buff checks the order too: the statue's has to come after whatever
    // the run itself adds.
    const auto* idol = As<IdolAddHP>(normal->Battle->GroundBuffs.back());
    ASSERT_TRUE(idol);
    EXPECT_GT(idol->Effect, 0);
    EXPECT_EQ(idol->Effect, normal->Battle->BCF->Idols.At("PT"));

    const auto escape = RunningBattle::Begin(context, "Escape", 3);
    EXPECT_EQ(escape->Battle->Energy, 0);
    EXPECT_FALSE(Is<IdolAddHP>(escape->Battle->GroundBuffs.back()));
}

} // namespace
} // namespace Quorin

#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "framework/random/SRandom.h"
#include "sim/Players.h"
#include "support/battle/Skirmish.h"

namespace Quorin::Sim {
namespace {

using GreedyPlayer = BattleTest;

// Brannoc fires at two or three cells and may not fire after walking: in range he fires from where he stands, and out
// of it he walks no further than to where his range reaches the foe, so that he can fire in the next turn.
TEST_F(GreedyPlayer, BrannocFiresWhereHeStandsOrWalksIntoRange) {
    const struct {
        int FoeX;
        Command::Kind What;
        bool Walks;
    } cases[] = {{4, Command::Kind::Attack, false}, {5, Command::Kind::Move, true}};
    for (const auto& row : cases) {
        Reset();
        const auto hero = AddHero({.ID = "Brannoc", .At = Cell{1, 2}});
        const auto foe = AddEnemy({.At = Cell{row.FoeX, 2}});
        SetHand("ATK ATK ATK");
        SRandom dice(1);
        const Command command = PlayGreedily(Battle(), dice);

        EXPECT_EQ(command.What, row.What) << row.FoeX;
        EXPECT_EQ(!command.Walk.empty(), row.Walks) << row.FoeX;
        const int reach = Distance(EndOf(*hero.Get(), command.Walk), foe->Pos());
        EXPECT_TRUE(reach == 2 || reach == 3) << row.FoeX << ": ends " << reach << " from the foe";
    }
}

} // namespace
} // namespace Quorin::Sim

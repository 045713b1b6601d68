#include "battle/messages/CommandCheck.h"
#include "battle/pve/BattlePVE.h"
#include "framework/random/SRandom.h"
#include "sim/Players.h"
#include "support/battle/Skirmish.h"

namespace Quorin::Sim {
namespace {

using RandomPlayer = BattleTest;

// A totem stays where it lands, so it may not be thrown at a foe on low land; a fruit is used up on whoever it hits.
// Over many draws the player throws both, and only where the battle takes the throw.
TEST_F(RandomPlayer, ThrowsItemsOnlyWhereTheBattleTakesThem) {
    AddHero({.At = Cell{1, 2}});
    AddEnemy({.At = Cell{4, 2}});
    AddItem("HealingTotem", {5, 5});
    AddItem("VitalityFruit", {6, 5});
    SetTile({4, 2}, TileType::LowLand);
    Begin();
    Battle().CardUsage = 100;

    std::set<std::string> thrown;
    for (int seed = 1; seed <= 400; ++seed) {
        SRandom dice(seed);
        const Command command = PlayRandomly(Battle(), dice);
        if (command.What != Command::Kind::UseItem) continue;
        const Warrior* target = Battle().Map().GetAt(command.Target.X, command.Target.Y);
        EXPECT_EQ(command.Unit, target) << seed;
        EXPECT_TRUE(CommandCheck(Battle(), Teams::Player).UseItem2(command.Item, target, command.Target))
            << "seed " << seed << ": " << command.Item->ID << " at (" << command.Target.X << ", " << command.Target.Y
            << ")";
        thrown.insert(command.Item->ID);
    }
    EXPECT_EQ(thrown, (std::set<std::string>{"HealingTotem", "VitalityFruit"}));
}

} // namespace
} // namespace Quorin::Sim

#include "battle/pve/BattlePVE.h"
#include "sim/Forecasts.h"
#include "support/battle/Skirmish.h"

namespace Quorin::Sim {
namespace {

using Forecasts = BattleTest;

// Brannoc's fort fills his shield once the walk's cards have acted, and only then does he pick up the trap where the
// walk ends, whose 30 for the bleeding finds no room: the walk's forecast cannot know that, so the trap is held to a
// forecast of its own when it is picked up.
TEST_F(Forecasts, TheItemWhereAWalkEndsAfterAPatternIsHeldToItsOwnForecast) {
    const auto walkOntoTheTrap = [&](bool unforeseenEnergy) {
        auto brannoc = AddHero({.ID = "Brannoc", .MaxES = 100});
        AddEnemy({.At = Cell{9, 5}});
        WearAttr("DebuffSHD", 30);
        Begin();
        // A rule that the forecasts do not know of: energy for every status that a hero gets.
        if (unforeseenEnergy) {
            Rig(&Battle::AfterAddBuff, [](Buff* status) {
                if (Is<Hero>(status->Owner)) status->Owner->Battle().PVE().AddEN(5);
            });
        }
        Route route = Spending(brannoc, "EN EN");
        route.back() = route.front();
        AddItem("Caltrops", route.back());
        EXPECT_EQ(Forecast(brannoc, route).ES, 30);

        ForecastCheck check;
        check.Watch(Battle());
        Move(brannoc, route);
        EXPECT_EQ(brannoc->ES, 100);
        EXPECT_TRUE(Has(brannoc, "Bleeding"));
        const auto found = std::pair(check.Mismatches, check.TakeFirstMismatch());
        // The battle must not outlive the check that it calls.
        Reset();
        return found;
    };

    EXPECT_EQ(walkOntoTheTrap(false), std::pair(std::int64_t{0}, std::string()));
    const auto [mismatches, first] = walkOntoTheTrap(true);
    EXPECT_EQ(mismatches, 1);
    EXPECT_THAT(first, testing::StartsWith("the energy of Brannoc's Caltrops"));
}

} // namespace
} // namespace Quorin::Sim

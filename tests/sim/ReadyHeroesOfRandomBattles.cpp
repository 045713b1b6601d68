/*
 * Plays seeded battles step by step and stops before every operation to show the caller the heroes
 * that can act, so checks run on boards reached by play.
 */
#include "ReadyHeroesOfRandomBattles.h"

#include <gtest/gtest.h>

#include "battle/factories/QuorinFactory.h"
#include "data/GameData.h"
#include "effects/RegisterAllEffects.h"
#include "sim/RandomBattle.h"

namespace Quorin::Sim {

void ForEachReadyHero(int seeds, int operations, const std::function<void(ReadyMoment, Hero&)>& visit) {
    const GameData data;
    const QuorinFactory factories(RegisterAllEffects());
    Report report;
    for (int seed = 1; seed <= seeds; ++seed) {
        const auto running = BeginRandomBattle(seed, report);
        running->Room.DoPrepared();
        running->Step();
        SRandom dice(seed);
        for (int operation = 0; operation < operations && !running->Outcome; ++operation) {
            BattlePVE& battle = *running->Battle;
            for (Hero* hero : ReadyHeroes(battle)) {
                visit({seed, operation}, *hero);
                // An ASSERT that fails in `visit` leaves only `visit`, so the failure is asked for
                // here to end the remaining operations and seeds.
                if (::testing::Test::HasFatalFailure()) return;
            }
            PlayRandomly(battle, dice).SendTo(running->Room);
            running->Step();
        }
    }
}

} // namespace Quorin::Sim

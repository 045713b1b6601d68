#pragma once

#include "battle/messages/RunningBattle.h"
#include "data/GameData.h"
#include "support/battle/Skirmish.h"

namespace Quorin {

/// The battle that a test plays, or the one that replays it.
struct Skirmish::Side {
    class TestRun final : public PlainRun {
    public:
        std::vector<std::shared_ptr<TrialBattleEffect>> Effects;
        std::vector<std::string> Buffs;

        void OnPreparingBattle(BattlePVE& battle) override;
    };

    explicit Side(const SkirmishSetup& setup);

    std::shared_ptr<TestRun> Run = std::make_shared<TestRun>();
    std::shared_ptr<BattlePVE> Battle;
    /// From the deployment on.
    std::shared_ptr<RunningBattle> Running;
};

struct Skirmish::State {
    State();

    GameData Data;
    QuorinFactory Factories;
    /// Those of before a `Reset` are kept too, since the test may still hold their units.
    std::vector<std::unique_ptr<Side>> Sides;
    Side* Played = nullptr;
    /// Null once it has been given up.
    Side* Replayed = nullptr;
    bool Replaying = false;
    int MadeUp = 0;
    Table<WarriorConfig> HeroRows;
};

template <class T, class Make>
Actor<T> Skirmish::OnBothSides(const Make& make) {
    T* made[2] = {};
    Arrange([&] { made[state->Replaying] = make(); });
    return {made[0], made[1], &state->Replaying};
}

} // namespace Quorin

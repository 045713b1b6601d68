#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/messages/RunningBattle.h"
#include "client/battle/playback/MapAniPlayer.h"
#include "client/battle/stage/BattleStage.h"

namespace Quorin {

class HeadlessGame;

/// A battle of the shipped tables on the real stage, played by commands instead of gestures. Its result is never shown.
class StagedBattle final : IBattlePresenter {
public:
    struct Setup {
        std::string Type = "Normal";
        std::string Boss;
        std::vector<std::string> Heroes{"Barlok", "Pippa", "Sylvie", "Melissa"};
        bool Runes = false;
        /// Adjusts each new battle, also one that an undo builds, once its heroes are placed.
        std::function<void(BattlePVE&)> Rig;
        /// The first seed whose battle, before the heroes are placed, passes this is taken.
        std::function<bool(BattlePVE&)> Suits;
    };

    /// A hero's walk, and the enemy to strike at its end.
    struct Plan {
        Path Walk;
        std::optional<Cell> Target;
        int Worth = 0;
    };

    explicit StagedBattle(HeadlessGame& game);

    /// Up to the deployment.
    void Begin(const Setup& setup);
    /// Ends the deployment, and waits for the first turn.
    void Fight();
    /// Waits until everything has been shown. Throws if the queue does not drain.
    void Settle();
    /// Through the stage, as the player's button does it.
    void Undo();

    static Plan BestPlan(Hero& hero);
    /// Has one hero cast, strike, close in or rest. False when none is left to act.
    bool CommandNextHero();
    /// Every hero acts, and the turn ends.
    void PlayTurn();

    /// What the stage shows otherwise than the battle has it.
    std::vector<std::string> Mismatches() const;

    static BattleStage& Stage() { return BattleStage::Instance(); }
    static MapAniPlayer& Queue() { return *Stage().AniPlayer; }
    static BattlePVE& Battle() { return *Stage().Battle(); }
    static BattlePVERoomClient& Room() { return *Stage().Room(); }

private:
    void ShowBattle(const std::shared_ptr<RunningBattle>& battle) override;
    void ShowResult(const BattleOutcome& outcome, std::function<void()> done) override;
};

} // namespace Quorin

#pragma once

#include <set>
#include <string>

#include "sim/RunPlayer.h"

namespace Quorin {

class Task;

namespace Sim {

/// Takes one new profile through the task book to the finale, through the same requests as the screens: it claims
/// each reward, spends what it earns at the buildings, and sets out on whatever the open tasks ask for. Needs a
/// `ProgressionHost`.
class Campaign {
public:
    Campaign(int seed, Referee& referee) : player(seed, referee), referee(referee) {}

    /// Throws when the profile is stranded, or when the book ends with something not reached.
    void Play();
    /// What the profile reached, a line each.
    std::string Summary() const;

private:
    void BeginProfile();
    bool Finished() const;
    void ClaimRewards();
    void ClaimStageReward(int level);
    void Spend();
    void SpendOnOpenTasks();
    void SpendOnStrength();
    bool BuyEquipment();
    void SetAsDefault(const std::string& id);
    void ReadTerms();

    /// The next thing to set out on, by what the open tasks ask for.
    void SetOutOnSomething();
    void PlayFactionRun();
    void PlayChallenge();
    void PlayLastBattle();
    void EndRun();
    TeamInfo ChooseTeam();
    std::pair<Difficulty, int> ChooseDifficulty() const;

    /// The open task of the current stage that counts this objective, or null.
    const Task* OpenTask(std::string_view objective) const;
    /// Everything not yet reached, by kind.
    std::vector<std::string> Unreached() const;
    /// What the profile has to fight with: factions, their levels, statues and the default equipment's levels.
    std::string Strength() const;
    static Player& Me() { return ClientCore::Instance().Profile(); }

    RunPlayer player;
    Referee& referee;
    int runs = 0;
    int runsWon = 0;
    bool finale = false;
    std::set<std::string> heroesFought;
    /// Runs played and won, by difficulty and challenge.
    std::map<std::string, std::pair<int, int>> byDifficulty;
    /// The results of the latest runs of each difficulty, the oldest first.
    std::map<Difficulty, std::vector<bool>> recent;
    /// The profile's strength when it first set out at each difficulty.
    std::map<std::string, std::string> firstStrength;
    std::set<int> challengesWon;
};

} // namespace Sim
} // namespace Quorin

#pragma once

#include "data/ClientConfig.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/tasks/TaskMannager.h"
#include "support/common/FailureOf.h"
#include "support/progression/ProfileTest.h"

namespace Quorin {

/// A new profile in play, with prices, equipment and tasks of the tests' own, so that their figures outlive any
/// balancing. The task book starts empty.
class HomeBaseTest : public ProfileTest {
public:
    HomeBaseTest();

    ClientConfig Texts;
    PlayerManager& Rules = Client.PlayerManager();
    TaskMannager& Tasks = TaskMannager::Instance();
    AchievementMgr& Feats = AchievementMgr::Instance();

    /// Medal, cipee, hiralion.
    void Purse(int medal, int cipee, int hiralion);
    void Unlock(const std::vector<std::string>& buildings);
    /// A faction run with these heroes, the first four in the party, and one floor: the elf artisan's.
    void StartRun(const std::vector<std::string>& heroes, int coins = 0);
    /// Adds pieces to the run; their `UID`s end in their position.
    void Carry(const std::vector<std::string>& equipIDs);

    /// Adds a task of stage 1, and reloads the book. `change` may alter the row first.
    int AddTask(const std::string& objective, int goal, InteractType type = InteractType::Get, int leastLevel = 0,
                const std::function<void(TaskData&)>& change = {});
    /// Adds tasks that are never finished, to read with `Counted`.
    void Track(const std::vector<std::string>& objectives, InteractType type = InteractType::Get, int leastLevel = 0);
    int Counted(const std::string& objective, InteractType type = InteractType::Get, int leastLevel = 0) const;
    bool Reached(AchievementType type) const { return Feats.GetAchievement(type)->Done; }

    /// Whether `action` wrote the slot's file.
    bool Saves(const std::function<void()>& action);
};

} // namespace Quorin

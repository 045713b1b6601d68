#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/SingleInstance.h"
#include "framework/components/Core.h"
#include "progression/profile/Player.h"
#include "progression/run/RunOutcome.h"

namespace Quorin {

class BattleObserver;
class CoroutineManager;
class EquipManager;
class FakeServer;
class PlayerManager;
class ProgressObserver;
class RunObserver;
class TaskMannager;
class TeamHeroManager;
class TrialManager;

/// The part of the client's core that needs no screen: its copy of the profile, its rule managers, and the server that
/// it talks to. The game's core derives from it; tools and tests use it as it is, after `StartAlone`.
class ClientCore : public Core, public SingleInstance<ClientCore> {
public:
    ClientCore();
    ~ClientCore() override;

    /// The client's copy of the profile in play; null before a slot is entered.
    PlayerPtr Me;
    /// The last run that ended since the game was started, if any. It outlives `Me`, which a sync replaces.
    std::optional<RunOutcome> LastRunOutcome;
    /// Tasks and achievements, from `AddRuleManagers` on. May be null.
    RunObserver* Observer = nullptr;

    /// `Me`, for callers that need one: throws without.
    Player& Profile() const;
    Quorin::PlayerManager& PlayerManager() const;
    Quorin::TrialManager& TrialManager() const;
    Quorin::TeamHeroManager& TeamHeroManager() const;
    Quorin::EquipManager& EquipManager() const;

    /// For `BattleContext::Observer`: what lets a battle count towards tasks and achievements.
    BattleObserver& Progress() const;

    /// The four above, and "AchievementMgr".
    void AddRuleManagers();
    /// Loads the achievements, builds the server and starts its loop. From then on, each frame answers the requests
    /// made before it.
    void StartServer(CoroutineManager& scheduler);
    /// All of the start-up of a core that has nothing else: scheduler, rule managers, server.
    void StartAlone();

    /// Replaces `Me` by the server's copy, or by null if the server has none.
    void SyncPlayer(std::function<void()> done = {});

private:
    template <class T>
    T& Required() const;

    std::unique_ptr<TaskMannager> tasks;
    std::unique_ptr<ProgressObserver> progress;
    std::unique_ptr<FakeServer> server;
};

} // namespace Quorin

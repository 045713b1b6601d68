/*
 * Sets up the client's rule managers and its in-process server, and gives access to the profile in
 * play. `StartAlone` runs the steps in the order they depend on: the scheduler that will run the
 * server's loop, the managers, then the server. Access through `Profile` and the manager getters
 * fails with a message when the object is not there yet.
 */
#include "progression/requests/ClientCore.h"

#include "framework/Assert.h"
#include "framework/routines/CoroutineManager.h"
#include "progression/ProgressObserver.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/equipment/EquipManager.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/TeamHeroManager.h"
#include "progression/requests/Request.h"
#include "progression/run/TrialManager.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

ClientCore::ClientCore() : tasks(std::make_unique<TaskMannager>()), progress(std::make_unique<ProgressObserver>()) {}
// Defined here because the header only forward-declares the types held by `unique_ptr`, which must
// be complete to be destroyed.
ClientCore::~ClientCore() = default;

template <class T>
T& ClientCore::Required() const {
    T* manager = Get<T>();
    FC::Assert(manager != nullptr, "the client core has no rule managers yet");
    return *manager;
}

Player& ClientCore::Profile() const {
    FC::Assert(Me != nullptr, "no profile is in play");
    return *Me;
}

PlayerManager& ClientCore::PlayerManager() const {
    return Required<Quorin::PlayerManager>();
}

TrialManager& ClientCore::TrialManager() const {
    return Required<Quorin::TrialManager>();
}

TeamHeroManager& ClientCore::TeamHeroManager() const {
    return Required<Quorin::TeamHeroManager>();
}

EquipManager& ClientCore::EquipManager() const {
    return Required<Quorin::EquipManager>();
}

BattleObserver& ClientCore::Progress() const {
    return *progress;
}

void ClientCore::AddRuleManagers() {
    Emplace<Quorin::EquipManager>("Eqiup", true);
    Emplace<Quorin::TeamHeroManager>("TeamHero", true);
    Emplace<Quorin::TrialManager>("TrialManager", true);
    Emplace<Quorin::PlayerManager>("PlayerManager", true);
    Emplace<AchievementMgr>("AchievementMgr");
    // A plain pointer into `progress`, which this object owns.
    Observer = progress.get();
}

void ClientCore::StartServer(CoroutineManager& scheduler) {
    // Needs the `AchievementMgr` that `AddRuleManagers` creates, so call that first.
    AchievementMgr::Instance().LoadAchievementData();
    server = std::make_unique<FakeServer>();
    server->Build();
    scheduler.Start(server->Loop());
}

void ClientCore::StartAlone() {
    auto& scheduler = Emplace<CoroutineManager>("CoroutineManager");
    AddRuleManagers();
    StartServer(scheduler);
    Initialize();
}

// `done` runs on success and on failure alike and is not told which.
void ClientCore::SyncPlayer(std::function<void()> done) {
    // When the server fails, the client keeps the copy that it has.
    Request("Player", "SyncPlayer", Profile().ID)
        .Read(
            [this, done](IReadableBuffer& reply) {
                // Installs a new object: a `Player&` taken earlier from `Profile()` does not refer
                // to it, so ask again after a sync.
                Me = BufferExtension::Read<Player>(reply);
                if (done) done();
            },
            [done](const std::string&) {
                if (done) done();
            });
}

} // namespace Quorin

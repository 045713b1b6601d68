/*
 * Links the scene to the core: fixed steps drive the core's frames, and battles that the core
 * starts are shown on the stage. A battle is started with a context that names this driver as its
 * presenter, and comes back through `ShowBattle`, which swaps it in for the last one and prepares
 * the stage. `Running` holds the battle in play. Apart from that, the first login fixes a pair of
 * server time and local time, from which the current server time is worked out.
 */
#include "client/shell/app/GameDriver.h"

#include <fmt/format.h>

#include "battle/factories/QuorinFactory.h"
#include "client/account/AccountManager.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/playback/BattleStageOnEvents.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/shell/View.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/SettingInfo.h"
#include "engine/application/Application.h"
#include "framework/routines/CoroutineManager.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

using Ticks = SerializableData::DateTime::duration;

constexpr std::chrono::local_days YearOne{std::chrono::year(1) / 1 / 1};

} // namespace

void GameDriver::OnCreate() {
    // The search from the parent finds this driver too, so a count of one is the normal case. A
    // second one is only logged, and creation goes on.
    if (GetNode().Parent()->GetAllInChildren<GameDriver>().size() > 1)
        Log::Error("there should be only one gamedriver");
    GameCore::Instance().Initialize();
    Listen(TaskMannager::Instance().TaskCompleted, [] { TaskScene::OnTaskCompleted(); });
}

void GameDriver::OnFixedUpdate(float step) {
    // The core counts whole milliseconds and the fraction is cut off: a step of 1/60 second, about
    // 16.67 ms, is passed as 16.
    GameCore::Instance().RunOneFrame(static_cast<int>(step * 1000));
}

void GameDriver::OnQuit() {
    AchievementMgr::Instance().Save();
}

/// The core's scheduler keeps the battle for longer than the core keeps the battle's observer.
void GameDriver::OnDestroy() {
    if (Running) Running->Close();
}

// Gathers what a battle needs from outside. The statues stay at their default when nobody is
// logged in, since `GetStatues` needs `Me`. The presenter and the observer are plain pointers, so
// driver and core must outlast the battle's use of them.
BattleContext GameDriver::ContextFor(std::shared_ptr<PlayerInfo> pi) {
    const GameCore& core = GameCore::Instance();
    BattleContext context{.Run = std::move(pi),
                          .AutoSortCard = SettingInfo->AutoSortBattleCards,
                          .Observer = &core.Progress(),
                          .Presenter = this,
                          .KeepForUndo = true};
    if (core.Me) context.Statues = core.PlayerManager().GetStatues(*core.Me, false);
    return context;
}

std::shared_ptr<BattlePVE> GameDriver::BeginBattleSetPos(std::shared_ptr<PlayerInfo> pi, const std::string& battleType,
                                                         int srandSeed, std::optional<HeroInfos> his) {
    // `pi` is moved away here; from now on the run is reached through `context.Run`.
    const BattleContext context = ContextFor(std::move(pi));
    auto battle = QuorinFactory::BattleFactory().CreatePVE(battleType, srandSeed, context.Run, context.Statues,
                                                           *context.Observer);
    // The new battle was built for `pi` but is started with the profile's own run, for which
    // `StartBattle` makes a second context.
    StartBattle(GameCore::Instance().Profile().Info, battle, battleType, srandSeed, std::move(his));
    return battle;
}

BattleMessageLooper& GameDriver::StartBattle(std::shared_ptr<PlayerInfo> pi, std::shared_ptr<BattlePVE> bt,
                                             std::optional<std::string> battleType, int srandSeed,
                                             std::optional<HeroInfos> his) {
    const BattleContext context = ContextFor(std::move(pi));
    return RunningBattle::Start(context, std::move(bt), std::move(battleType), srandSeed, std::move(his))->Looper;
}

void GameDriver::ShowBattle(const std::shared_ptr<RunningBattle>& battle) {
    // `Running` already names the new battle while the old one closes, so code that runs during
    // `Close` and reads it finds the new one.
    if (const auto last = std::exchange(Running, battle)) last->Close();
    GameCore::Instance().Scheduler().Start(RunningBattle::Loop(battle));

    BattleStage->GetNode().SetActive(true);
    // The order matters: the stage is active and built for this battle before its event handlers
    // are set up, and the handlers are there before the preparation begins.
    BattleStage->Build(battle);
    BattleStageOnEvents::SetupEventHandler(*BattleStage);
    BattleStage->StartPreparing();
    // After an undo the battle may go on from a point past its deployment.
    if (battle->Battle->AllPrepared()) BattleStage->EndDeployment();

    const auto preview = UIViewManager::Ins().OpenView<UIBattlePreview>(UIViewName::UIBattlePreview);
    preview->SetRoom(battle->Room);
    preview->EnterUIBattlePreview();
}

void GameDriver::ShowResult(const BattleOutcome& outcome, std::function<void()> done) {
    UIViewManager::Ins().GetView<UIBattleStage>(UIViewName::UIBattleStage)->QueueBattleResult(outcome, std::move(done));
}

void GameDriver::LoginSuccess(std::int64_t time, std::shared_ptr<Connection> con) {
    Log::Info(fmt::format("con su {}", std::hash<Connection*>()(con.get())));
    GameCore::Instance().ServerConnection = std::move(con);
    Logined = true;
    OnffLineReason.clear();
    // A later login replaces the connection but keeps the first pair of times, so the clock does
    // not jump when the player logs in again.
    if (std::exchange(SyncTime, true)) return;
    startNetTicks = time;
    netTimeSyncStartTime = Application::Instance().RealTime();
}

void GameDriver::OffLLine(const std::shared_ptr<Connection>&, const std::string& reason) {
    Log::Info("offine = " + reason + "OnffLineReason  " + OnffLineReason);
    AccountManager::Instance().ExitAccount({});
    // Cleared only after `ExitAccount` has returned, so the reason can still be read during the
    // exit.
    OnffLineReason.clear();
}

Clock::Duration GameDriver::SinceSync() const {
    const std::chrono::duration<double> seconds(Application::Instance().RealTime() - netTimeSyncStartTime);
    return std::chrono::round<Clock::Duration>(seconds);
}

Clock::LocalTime GameDriver::NetDateTime() const {
    // For example, 864,000,000,000 ticks are one day and give midnight on 2 January of the year 1,
    // to which the time since the login is added. Before the first login both stored values are
    // zero, so the result lies just after the start of the year 1.
    return YearOne + std::chrono::duration_cast<Clock::Duration>(Ticks(startNetTicks)) + SinceSync();
}

std::int64_t GameDriver::NetNow() const {
    using std::chrono::duration_cast, std::chrono::milliseconds;
    // 10,000 ticks make one millisecond. Each part is cut to whole milliseconds before the sum.
    return (duration_cast<milliseconds>(Ticks(startNetTicks)) + duration_cast<milliseconds>(SinceSync())).count();
}

} // namespace Quorin

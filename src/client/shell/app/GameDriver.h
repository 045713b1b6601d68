#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/messages/RunningBattle.h"
#include "engine/scene/Behaviour.h"
#include "framework/Clock.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class BattleStage;
class Connection;
class Input;
class PlayerInfo;
class SettingInfo;

/// Ticks the client's core, starts its battles and keeps the account server's time.
class GameDriver : public Behaviour, public SingleInstance<GameDriver>, public IBattlePresenter {
public:
    Input* EventSystem = nullptr;
    Weak<Quorin::BattleStage> BattleStage;
    std::shared_ptr<Quorin::SettingInfo> SettingInfo;

    // Battles

    /// The last battle started, until the next replaces it. `Running->Undo()` shows the new one by itself.
    std::shared_ptr<RunningBattle> Running;
    /// Its client room, or null.
    BattlePVERoomClient* Room() const { return Running ? &Running->Room : nullptr; }

    /// Builds a battle for `pi`, and starts it with the run in play: with its party, unless heroes are given.
    std::shared_ptr<BattlePVE> BeginBattleSetPos(std::shared_ptr<PlayerInfo> pi, const std::string& battleType,
                                                 int srandSeed, std::optional<HeroInfos> his = std::nullopt);
    /// Places the heroes, builds the stage and begins the deployment.
    virtual BattleMessageLooper& StartBattle(std::shared_ptr<PlayerInfo> pi, std::shared_ptr<BattlePVE> bt,
                                             std::optional<std::string> battleType, int srandSeed,
                                             std::optional<HeroInfos> his = std::nullopt);

    // The account

    bool Logined = false;
    /// The server's time is taken once, at the first login.
    bool SyncTime = false;
    std::string OnffLineReason;

    /// `time` counts ticks of 100 ns from the year 1.
    void LoginSuccess(std::int64_t time, std::shared_ptr<Connection> con);
    void OffLLine(const std::shared_ptr<Connection>& con, const std::string& reason);
    Clock::LocalTime NetDateTime() const;
    /// In milliseconds from the year 1.
    std::int64_t NetNow() const;

protected:
    void OnCreate() override;
    void OnFixedUpdate(float step) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void ShowBattle(const std::shared_ptr<RunningBattle>& battle) override;
    void ShowResult(const BattleOutcome& outcome, std::function<void()> done) override;
    BattleContext ContextFor(std::shared_ptr<PlayerInfo> pi);
    Clock::Duration SinceSync() const;

    std::int64_t startNetTicks = 0;
    double netTimeSyncStartTime = 0;
};

} // namespace Quorin

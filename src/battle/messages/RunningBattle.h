#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/factories/BattleFactory.h"
#include "battle/messages/BattleMessageLooper.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/pve/BattlePVE.h"

namespace Quorin {

class RunningBattle;

/// Whoever shows battles to the player.
class IBattlePresenter {
public:
    /// The heroes are placed and nothing has been played. The presenter sees to it that the battle is stepped.
    virtual void ShowBattle(const std::shared_ptr<RunningBattle>& battle) = 0;
    /// Calling `done` ends the battle's loop.
    virtual void ShowResult(const BattleOutcome& outcome, std::function<void()> done) = 0;

protected:
    ~IBattlePresenter() = default;
};

/// What a battle is given from outside. The observer and the presenter must outlive it.
struct BattleContext {
    std::shared_ptr<IBattleRun> Run;
    StatueLevels Statues;
    bool AutoSortCard = false;
    BattleObserver* Observer = &BattleObserver::None();
    /// Without one, a battle's loop ends as soon as there is a result.
    IBattlePresenter* Presenter = nullptr;
};

/// A battle with its heroes, rooms and message loop. Commands go to `Room`, and take effect at the next `Step`.
class RunningBattle : public std::enable_shared_from_this<RunningBattle> {
    struct Key {
        explicit Key() = default;
    };

public:
    /// Builds the battle of that ID and starts it, with the run's party unless heroes are given.
    static std::shared_ptr<RunningBattle> Begin(BattleContext context, const std::string& battleType, int srandSeed,
                                                std::optional<HeroInfos> his = std::nullopt);
    /// Starts a battle that is already built. Without a type it cannot be undone.
    static std::shared_ptr<RunningBattle> Start(BattleContext context, std::shared_ptr<BattlePVE> battle,
                                                std::optional<std::string> battleType, int srandSeed,
                                                std::optional<HeroInfos> his = std::nullopt);
    /// Builds the recorded battle, with all its operations queued.
    static std::shared_ptr<RunningBattle> FromReplay(BattleContext context, const BattleReplay& replay);

    RunningBattle(Key, BattleContext context, std::shared_ptr<BattlePVE> battle);
    ~RunningBattle();

    const std::shared_ptr<BattlePVE> Battle;
    /// The presenter may change it before an undo, which hands it on.
    BattleContext Context;
    BattleMessageLooper Looper;
    BattlePVERoom BattleRoom;
    BattlePVERoomClient Room;
    /// Set when the battle is decided.
    std::optional<BattleOutcome> Outcome;

    /// Handles every queued message; false once the loop has ended. An exception of the rules ends it too.
    bool Step();
    /// Steps the battle each tick, and keeps it alive, until its loop ends.
    static Routine Loop(std::shared_ptr<RunningBattle> battle);
    /// Ends the loop, even one that has not begun.
    void Close();

    /// Logs when the battle is of a kind that can never be undone.
    bool CanUndo() const;
    /// Closes this battle and begins it anew, with all operations but the last queued, and "TimeBackEnd" after them.
    /// Null, changing nothing, unless `CanUndo`.
    std::shared_ptr<RunningBattle> Undo();

private:
    void PlaceHeroes(const HeroInfos& his);
    void Connect(std::optional<std::string> battleType, int srandSeed, HeroInfos his);
    void OnBattleResult(const BattleOutcome& outcome, const std::function<void()>& done);
    void EndReplaying();

    Routine loop;
    bool closed = false;
    bool replaying = false;
    Subscriptions subscriptions;
};

} // namespace Quorin

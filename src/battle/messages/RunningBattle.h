#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    /// Keeps beside the battle a second one, one operation behind and unobserved, which an undo takes over instead
    /// of playing every operation again. Every operation is played twice, and the battle's memory is doubled.
    bool KeepForUndo = false;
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
    /// What the units had when the battle was shown, or when each came onto the map later: the stage has never
    /// shown these statuses arrive. Noted only for battles that are shown or kept for an undo.
    std::set<const Buff*> UnseenStatuses;

    /// Handles every queued message; false once the loop has ended. An exception of the rules ends it too.
    bool Step();
    /// Steps the battle each tick, and keeps it alive, until its loop ends.
    static Routine Loop(std::shared_ptr<RunningBattle> battle);
    /// Ends the loop, even one that has not begun.
    void Close();

    /// Logs when the battle is of a kind that can never be undone.
    bool CanUndo() const;
    /// Closes this battle and goes on with one at the state before its last operation, with "TimeBackEnd" queued:
    /// the battle kept behind it, or else one begun anew with all operations but the last queued before that.
    /// Null, changing nothing, unless `CanUndo`.
    std::shared_ptr<RunningBattle> Undo();
    /// Whether an undo now would hand over the battle kept behind this one.
    bool CanHandOver() const;
    /// Null until the first step, and after an undo until the next.
    const RunningBattle* Kept() const { return kept.get(); }

private:
    void PlaceHeroes(const HeroInfos& his);
    void NoteUnseenStatuses();
    void Connect(std::optional<std::string> battleType, int srandSeed, HeroInfos his);
    void OnBattleResult(const BattleOutcome& outcome, const std::function<void()>& done);
    void EndReplaying();
    bool StepAndKeepCounts();
    /// Gives the kept battle at most that many of the operations that an undo would keep.
    void KeepUp(std::size_t most);
    std::shared_ptr<RunningBattle> HandOver();

    Routine loop;
    bool closed = false;
    bool replaying = false;
    Subscriptions subscriptions;

    /// Has been given the first `keptUpTo` recorded messages. Made at the first step, and anew after an undo.
    std::shared_ptr<RunningBattle> kept;
    std::size_t keptUpTo = 0;
    /// Set once the kept battle has failed: this battle's undo replays.
    bool keptFailed = false;
    /// The observer's counts after that many recorded messages; where there is none, an undo replays.
    std::map<std::size_t, std::shared_ptr<const CountsKept>> countsAt;
    /// Recorded messages dispatched by the last step.
    std::size_t dispatched = 0;
};

} // namespace Quorin

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/Wraps.h"
#include "client/battle/playback/DhpInfo.h"
#include "engine/scene/Routines.h"

namespace Quorin {

class BattleStage;
class Buff;
class MapAvatar;

using AvatarList = std::vector<Weak<MapAvatar>>;

/// The latest attack on the map, for a bug report.
struct MonitoringDHPAniError {
    std::optional<TargetInfo> Attacker;
    std::optional<TargetInfo> Target;
    Targets addTarget;
    Quorin::Skill* Skill = nullptr;
};

/// Shows one after another what the rules did all at once. Each node starts when the one before it has ended, and on
/// an idle queue inside the call that adds it. A node that throws is logged and dropped.
class MapAniPlayer final : public Behaviour {
public:
    using Action = std::function<void()>;

    explicit MapAniPlayer(BattleStage& stage) : stage(stage) {}

    /// Multiplies the speed of walks.
    float AnimationTimeScaleFactor = 1;
    /// Whether attacks are shown in the close-up.
    bool PlayBattleAni = true;

    // The queue

    /// No routine lasts one frame.
    MapAniPlayer& Add(std::optional<Routine> ani, Action onEnded = nullptr);
    /// Takes no time.
    MapAniPlayer& Op(Action action);
    MapAniPlayer& WaitSec(float seconds);
    MapAniPlayer& WaitAniSec(const MapAvatar& avatar, std::string_view aniName);
    MapAniPlayer& WaitAnisOutOfQueue();
    /// Until, besides that, no number rises on the board: a blow struck there lasts beyond the attacker's animation,
    /// which is all that the queue waits for.
    MapAniPlayer& WaitUntilTheBoardIsStill();
    MapAniPlayer& AniSeq(std::vector<Routine> members);
    /// Steps each once a frame, whatever it asks to wait for.
    MapAniPlayer& AniPar(std::vector<Routine> members);
    /// For the node added last. Throws on an empty queue.
    MapAniPlayer& OnEnded(Action action);
    bool AllAniEnd() const { return anis.empty(); }
    /// Drops everything, the node that is playing included. No completion action runs.
    void ClearAni();

    // Nodes

    /// Plays the animation once.
    Routine OpKrell(std::string aniName, Warrior* w);
    /// `velocity` is in cells a second. It moves only the avatar's node, not its cell.
    MapAniPlayer& MakeMovingOnPath(Warrior* w, float velocity, Path path);
    /// Sets a flag on every point of the path, then clears them one by one.
    MapAniPlayer& MakeMovingHeroOnPath(const Path& path, float velocity, std::function<void(int, bool)> flagSetter);
    MapAniPlayer& MakeAttacking(MapAvatar* attacker, MapAvatar* target, AvatarList addTars, Skill* skill);
    MapAniPlayer& FireSkill(ActiveSkill* skill);
    MapAniPlayer& FireSkillAt(ActiveSkill* skill, int x, int y);
    MapAniPlayer& BossFireSkill(BossNpc* boss, ActiveSkill* skill);
    MapAniPlayer& BossFireSkillAt(BossNpc* boss, ActiveSkill* skill, int x, int y);
    Routine FireSkillAniAt(Warrior* warrior, std::string aniName);

    // What plays at once, beside the queue

    /// One after another; `loop4End` loops the last.
    void PlayAnisOutOfQueue(MapAvatar& avatar, const std::vector<std::string_view>& aniNameArr, bool loop4End);
    void PlayAnis(const AvatarList& tars, std::string_view aniName, bool loop);
    /// `WaitAnisOutOfQueue` waits for it. Under a close-up the figure on the board waits for `FallAfterCloseUp`.
    void MakeDying(MapAvatar& avatar);
    /// Keeps a fallen unit on the board while the close-up hides it.
    void FallAfterCloseUp(MapAvatar& avatar);
    /// Those units fall, and go when they have fallen; `WaitAnisOutOfQueue` waits for it.
    void PlayFallsAfterCloseUp();
    void PassiveSkillEffect(BuffWithOwner* passive);
    void BossGetAngerAni(BossNpc* boss);

    // Attacks on the map. The events of the attacker's animation set off the rest.

    /// Each "bloodAt" shows the oldest numbers that were prepared here.
    void SetDamageValue(const std::vector<DhpInfo>& damages, MonitoringDHPAniError monitoring);
    bool HasNumbersWaiting() const { return !cachedDamageAni.empty(); }
    MapAniPlayer& PlayAttackAniOnMap(MapAvatar& attackerAvatar, MapAvatar* targetAvatar, const AvatarList& avAddTars,
                                     Skill* skill);
    void PlayHurtAniByAttack(MapAvatar& attacker, AvatarList targets);
    void PlayDamageHPAniOnMap(MapAvatar& attacker);
    void PlayGridAniByAttack(MapAvatar& attacker, AvatarList targets, Skill* skill);
    void PlayFullScreenAniByAttack(MapAvatar& attacker, Skill* skill);
    void PlayExtraAttackAniOnMap(MapAvatar& attacker, AvatarList targets, Skill* skill);
    void PlayAddHPAniOnMap(MapAvatar& avatar, int dhp);
    void PlayAddESAniOnMap(MapAvatar& avatar, int des);
    /// The mark of a status that the unit has gained or lost, among its numbers.
    void PlayStatusMarkOnMap(MapAvatar& avatar, const Buff& buff, bool gained);
    /// Over the units that were hit, wherever they stand now; a unit that has gone is left out.
    void ShowNumbersOnBoard(const std::vector<DamageNumber>& numbers);

protected:
    void OnUpdate(float deltaTime) override;
    /// Its routines stop with its node, so nothing would ever play what is left.
    void OnDisable() override { ClearAni(); }

private:
    struct AniNodeInfo {
        /// An action node has this in place of a routine.
        std::optional<Action> Act;
        std::optional<Routine> Ani;
        Action OnEnded;
    };
    using Routines = std::vector<std::shared_ptr<Routine>>;

    MapAniPlayer& Append(AniNodeInfo node);
    Routine RunQueue();
    static void StepEach(Routines& routines);
    static Routine Parallel(Routines routines);
    Routine UntilNothingPlaysOutOfQueue();
    Routine UntilTheBoardIsStill();

    Routine Walk(Warrior* w, float velocity, Path path);
    Routine Trail(int points, float velocity, std::function<void(int, bool)> flagSetter);
    Routine Cast(Warrior* warrior, std::string aniName, bool idleAfter);
    Routine DieOnMap(Weak<MapAvatar> avatar);
    Routine FallAndGo(Weak<MapAvatar> avatar);

    void ShowNumbers(const std::vector<DamageNumber>& numbers);
    void ReportLostNumber(int x, int y) const;

    BattleStage& stage;
    std::deque<AniNodeInfo> anis;
    Routines anisOutOfQueue;
    /// Tells a runner that the queue it served was cleared under it.
    int timesCleared = 0;
    std::deque<std::vector<DamageNumber>> cachedDamageAni;
    MonitoringDHPAniError monitoringDHPAniError;
    std::vector<Weak<MapAvatar>> fallingAfterCloseUp;
};

} // namespace Quorin

/*
 * Declares the achievements with memory on top of a template that fixes their type, their check
 * point and their reset point at compile time. Each class adds one progress field and the check
 * that updates or reads it. Those with a reset point also override the matching reset method,
 * while the rest keep their progress from run to run. `SyncWith` saves the field after the base
 * class's own data; Slayer alone has no `Sync` of its own, as its field holds pointers to live
 * units.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "progression/achievements/Achievement.h"

// The achievements that remember something between events. What they save goes in a second frame, after `Done`.

namespace Quorin::Achievements {

/// Null for a type that is not one of these.
std::unique_ptr<Achievement> CreateTracked(AchievementType type);

// `Checked` and `Reset` only announce the events; the class has to override the methods that
// belong to them. `BattleStart` goes with `ResetOnBattleStart`, `GameStart` with
// `ResetOnGameStart`.
template <AchievementType Kind, A_CheckPoint Checked, A_ResetPoint Reset = A_ResetPoint::None>
class Tracked : public Achievement {
public:
    // Static, so that `CreateAmong` can compare it before an object exists. The type is written
    // with its namespace because the method of the same name hides it inside this class.
    static constexpr Quorin::AchievementType Type = Kind;

    Quorin::AchievementType AchievementType() const final { return Kind; }
    A_CheckPoint CheckPoint() const final { return Checked; }
    A_ResetPoint ResetPoint() const final { return Reset; }

protected:
    // The order of these calls is the layout of the saved data: the base part first, then a frame
    // with the progress. Swapping them would make existing saves unreadable.
    void SyncWith(auto& progress) {
        Achievement::Sync();
        BeginSync();
        SyncProgress(progress);
        EndSync();
    }

private:
    // The type of the field picks the overload. A field of another type does not compile until an
    // overload is added for it.
    void SyncProgress(bool& flag) { SyncBool(flag); }
    void SyncProgress(int& count) { SyncInt(count); }
    void SyncProgress(std::vector<std::string>& ids) { SyncListString(ids); }
};

class PerfectVictory final
    : public Tracked<AchievementType::PerfectVictory, A_CheckPoint::BattleEnd, A_ResetPoint::BattleStart> {
public:
    // Goes up once and stays up until the next battle starts, however many wounds follow.
    bool Wounded = false;

    void WoundedTrigger() { Wounded = true; }
    bool CheckOnBattleEnd(const PlayerInfo&, const std::string& battleType, WinInfo winner,
                          const HeroHPPercents&) override;
    void ResetOnBattleStart() override { Wounded = false; }

private:
    void Sync() override { SyncWith(Wounded); }
};

/// Yan dies after all her parts.
class LegendaryHunter final
    : public Tracked<AchievementType::LegendaryHunter, A_CheckPoint::WarriorDie, A_ResetPoint::BattleStart> {
public:
    // IDs of Yan's parts that died in this battle. An ID may be in it twice, which `HasAll` does
    // not mind.
    std::vector<std::string> Parts;

    bool CheckOnWarriorDie(const Player*, Battle&, Warrior* unit) override;
    void ResetOnBattleStart() override { Parts.clear(); }

private:
    void Sync() override { SyncWith(Parts); }
};

class SeeTheWorld final : public Tracked<AchievementType::SeeTheWorld, A_CheckPoint::WarriorDie> {
public:
    // Holds each boss once, since `Collect` refuses repeats. It is never cleared, so bosses may
    // fall in different runs.
    std::vector<std::string> Bosses;

    bool CheckOnWarriorDie(const Player*, Battle&, Warrior* unit) override;

private:
    void Sync() override { SyncWith(Bosses); }
};

class WeaponMaster final : public Tracked<AchievementType::WeaponMaster, A_CheckPoint::GetItemInGame> {
public:
    // Weapons of every level found so far, not only those that the goal asks for.
    std::vector<std::string> Weapons;

    bool CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) override;

private:
    void Sync() override { SyncWith(Weapons); }
};

class ArmorMaster final : public Tracked<AchievementType::ArmorMaster, A_CheckPoint::GetItemInGame> {
public:
    std::vector<std::string> Armors;

    bool CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) override;

private:
    void Sync() override { SyncWith(Armors); }
};

class JewelryMaster final : public Tracked<AchievementType::JewelryMaster, A_CheckPoint::GetItemInGame> {
public:
    // Unlike the weapons and armors, trinkets of all levels are needed.
    std::vector<std::string> Trinkets;

    bool CheckOnGetItemInGame(const PlayerInfo&, const ITrialElem& item) override;

private:
    void Sync() override { SyncWith(Trinkets); }
};

/// One attack kills an enemy that was unhurt.
class Slayer final : public Tracked<AchievementType::Slayer, A_CheckPoint::AttackEnd, A_ResetPoint::BattleStart> {
public:
    /// Attack to the enemies that it found at full health.
    std::map<int, std::vector<const Warrior*>> UniqueSigns;

    // Pairs with `CheckOnAttackEnd` through `attackID`; a second call with the same ID replaces
    // the first entry if it finds unhurt enemies.
    void AttackTrigger(int attackID, const AttackerWrap& attacker, AllTargets targets);
    bool CheckOnAttackEnd(const Player*, Battle&, int attackID, const AttackerWrap&, AllTargets, Skill*) override;
    // Drops entries of attacks whose end was never checked. Left in place, one could be taken for
    // a new attack of the same ID, with pointers to units that are gone.
    void ResetOnBattleStart() override { UniqueSigns.clear(); }
};

class DawnBreaker final
    : public Tracked<AchievementType::DawnBreaker, A_CheckPoint::BattleEnd, A_ResetPoint::GameStart> {
public:
    // Battles won in this run with the piece worn. The fifth makes the check true, and it stays
    // true until the next game starts.
    int Wins = 0;

    bool CheckOnBattleEnd(const PlayerInfo& run, const std::string&, WinInfo winner, const HeroHPPercents&) override;
    void ResetOnGameStart() override { Wins = 0; }

private:
    void Sync() override { SyncWith(Wins); }
};

class Versatility final : public Tracked<AchievementType::Versatility, A_CheckPoint::BattleEnd> {
public:
    // Heroes who were in a winning party, each once, kept across runs.
    std::vector<std::string> HeroIDs;

    bool CheckOnBattleEnd(const PlayerInfo& run, const std::string&, WinInfo winner, const HeroHPPercents&) override;

private:
    void Sync() override { SyncWith(HeroIDs); }
};

class MageMustDie final : public Tracked<AchievementType::MageMustDie, A_CheckPoint::BreakChanneling> {
public:
    // Channelings of bosses broken so far, over all battles and runs; those of other units do not
    // count.
    int BreakTimes = 0;

    bool CheckOnBreakChanneling(Channeling* spell) override;

private:
    void Sync() override { SyncWith(BreakTimes); }
};

class MasterOfTactic final
    : public Tracked<AchievementType::MasterOfTactic, A_CheckPoint::GameEnd, A_ResetPoint::GameStart> {
public:
    // True once something was enchanted in this run, which rules the achievement out until the
    // next game starts.
    bool Trigger = false;

    void EnchantTrigger() { Trigger = true; }
    bool CheckOnGameEnd(const Player& p) override;
    void ResetOnGameStart() override { Trigger = false; }

private:
    void Sync() override { SyncWith(Trigger); }
};

} // namespace Quorin::Achievements

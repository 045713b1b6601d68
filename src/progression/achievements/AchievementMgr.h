#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "framework/SingleInstance.h"
#include "framework/components/Component.h"
#include "progression/ProgressFile.h"
#include "progression/achievements/Achievement.h"

namespace Quorin {

/// Keeps the achievements, which all profiles share. The file is written when one is reached, and by the client when
/// it quits.
class AchievementMgr final : public Component, public SingleInstance<AchievementMgr> {
public:
    static constexpr char FileName[] = "achv";

    AchievementMgr();

    /// The save folder of the start-up: signing in later does not move the file.
    const std::filesystem::path SavePath;
    std::vector<std::unique_ptr<Achievement>> Achievements;

    /// Reads the file and adds what the table has beyond it. An unreadable file is logged and set aside.
    void LoadAchievementData();
    /// Throws when the file cannot be written. The manager's own saves only log that.
    void Save() const;
    /// Saves as the manager does when one is reached: a failure is logged and kept until a save succeeds.
    void Autosave();
    /// Why the last of those saves failed; none once one has succeeded.
    const std::optional<SaveFailure>& Unsaved() const { return file.Failure(); }

    /// The first of that class or type, or null.
    template <class T>
    T* GetAchievement() const {
        return static_cast<T*>(GetAchievement(T::Type));
    }
    Achievement* GetAchievement(AchievementType type) const;
    void FinishAchievement(Achievement& achievement);
    void FinishAchievement(AchievementType type);

    void CheckOnGameEnd(const Player& p);
    void CheckOnBattleEnd(const PlayerInfo& run, const std::string& battleType, WinInfo winner,
                          const HeroHPPercents& hp);
    void CheckOnAttackEnd(const Player* p, Battle& battle, int attackID, const AttackerWrap& attacker,
                          AllTargets targets, Skill* skill);
    void CheckOnAddWarrior(const Player* p, Battle& battle, Warrior* unit);
    void CheckOnWarriorDie(const Player* p, Battle& battle, Warrior* unit);
    void CheckOnGetItemInGame(const PlayerInfo& run, const ITrialElem& item);
    void CheckOnBreakChanneling(Channeling* spell);
    void CheckOnUseCardFunc(const std::string& cardType);
    void CheckOnSelectAwardCard(const std::string& officerID);
    void CheckOnRaise(const Player& p);

    void ResetOnBattleStart();
    void ResetOnGameStart();

    /// What those that start afresh with each battle have gathered so far, each as it is saved.
    using BattleCounts = std::vector<std::pair<Quorin::AchievementType, Bytes>>;
    BattleCounts KeepBattleCounts() const;
    /// Sets them back to that, except those reached since.
    void TakeBack(const BattleCounts& kept);

private:
    template <class Check, class... Args>
    void Dispatch(A_CheckPoint point, Check check, Args&&... args);
    void Reset(A_ResetPoint point, void (Achievement::*reset)());

    ProgressFile file;
};

} // namespace Quorin

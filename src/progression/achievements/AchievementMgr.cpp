/*
 * Holds the achievements, loads and saves them, and offers them each event of the game. An event
 * goes through `Dispatch`, which asks the unfinished achievements of that check point and finishes
 * those that say yes, saving after each. `Reset` works the same way for reset points. Loading has
 * to come first, since events reach just what is in `Achievements`. Counts of the current battle
 * can be copied out and put back in the byte form used for the file.
 */
#include "progression/achievements/AchievementMgr.h"

#include "data/GameData.h"
#include "framework/Assert.h"
#include "framework/Files.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

AchievementMgr::AchievementMgr() : SavePath(FakeSessionContainer::SavePath()) {}

void AchievementMgr::LoadAchievementData() {
    // Emptied first, so that loading a second time does not add everything twice.
    Achievements.clear();
    const bool sound = ProgressFile::Read(SavePath / FileName, [this](IReadableBuffer& reader) {
        // Reads in the order in which `Save` writes: the count, then for each achievement its type
        // number and its own data. The number must come first, as it decides which class reads the
        // rest.
        for (int left = reader.ReadInt(); left > 0; --left) {
            auto stored = Achievement::CreateAchievement(static_cast<AchievementType>(reader.ReadInt()));
            FC::Assert(stored != nullptr, "it holds an unknown achievement");
            stored->Deserialize(reader);
            Achievements.push_back(std::move(stored));
        }
        // Garbage that begins with a count below one reads as no achievements, which would then replace the file.
        FC::Assert(reader.Available() == 0, "it holds more than its achievements");
    });
    // A failure part way leaves the entries read before it: if the third is bad, two are already
    // in the list. They are dropped, so that the loop below starts all of them afresh.
    if (!sound) Achievements.clear();

    // Taken before the table is gone through, so that the size tells afterwards whether something
    // was added. With no file and a table of 32 usable rows it grows from 0 to 32 and is saved at
    // once; with nothing new the file is left alone.
    const std::size_t stored = Achievements.size();
    for (const auto& [id, row] : GameData::Instance().Achievements) {
        const auto type = ParseEnum<AchievementType>(id);
        if (GetAchievement(type)) continue;
        // A type that neither factory knows gives null and is left out, so the list holds no null
        // pointers and the loops need not test for them.
        if (auto fresh = Achievement::CreateAchievement(type)) Achievements.push_back(std::move(fresh));
    }
    if (Achievements.size() > stored) Autosave();
}

void AchievementMgr::Save() const {
    WriteBuffer writer;
    writer.WriteCount(Achievements.size());
    for (const auto& achievement : Achievements) {
        writer.Write(static_cast<int>(achievement->AchievementType()));
        achievement->Serialize(writer);
    }
    Files::Replace(SavePath / FileName, writer.Data(), Files::Durability::Cached);
}

void AchievementMgr::Autosave() {
    file.TrySave(SavePath / FileName, [this] { Save(); });
}

Achievement* AchievementMgr::GetAchievement(AchievementType type) const {
    for (const auto& achievement : Achievements) {
        // Types are unique in a list built from the table; were a file to hold one twice, the
        // first would be found.
        if (achievement->AchievementType() == type) return achievement.get();
    }
    return nullptr;
}

void AchievementMgr::FinishAchievement(Achievement& achievement) {
    // Set before saving, or the file would miss the achievement just reached.
    achievement.Done = true;
    Autosave();
}

void AchievementMgr::FinishAchievement(AchievementType type) {
    if (Achievement* achievement = GetAchievement(type)) FinishAchievement(*achievement);
}

// The arguments are passed to each check as lvalues and not forwarded, because several
// achievements may get the same ones. A check must not add to or remove from `Achievements`, which
// is being walked.
template <class Check, class... Args>
void AchievementMgr::Dispatch(A_CheckPoint point, Check check, Args&&... args) {
    for (const auto& achievement : Achievements) {
        if (achievement->Done || achievement->CheckPoint() != point) continue;
        // Two achievements reached by one event cause two saves, so the first is written even if
        // the second check throws.
        if (std::invoke(check, *achievement, args...)) FinishAchievement(*achievement);
    }
}

void AchievementMgr::CheckOnGameEnd(const Player& p) {
    Dispatch(A_CheckPoint::GameEnd, &Achievement::CheckOnGameEnd, p);
}

void AchievementMgr::CheckOnBattleEnd(const PlayerInfo& run, const std::string& battleType, WinInfo winner,
                                      const HeroHPPercents& hp) {
    Dispatch(A_CheckPoint::BattleEnd, &Achievement::CheckOnBattleEnd, run, battleType, winner, hp);
}

void AchievementMgr::CheckOnAttackEnd(const Player* p, Battle& battle, int attackID, const AttackerWrap& attacker,
                                      AllTargets targets, Skill* skill) {
    Dispatch(A_CheckPoint::AttackEnd, &Achievement::CheckOnAttackEnd, p, battle, attackID, attacker, targets, skill);
}

void AchievementMgr::CheckOnAddWarrior(const Player* p, Battle& battle, Warrior* unit) {
    Dispatch(A_CheckPoint::AddWarrior, &Achievement::CheckOnAddWarrior, p, battle, unit);
}

void AchievementMgr::CheckOnWarriorDie(const Player* p, Battle& battle, Warrior* unit) {
    Dispatch(A_CheckPoint::WarriorDie, &Achievement::CheckOnWarriorDie, p, battle, unit);
}

void AchievementMgr::CheckOnGetItemInGame(const PlayerInfo& run, const ITrialElem& item) {
    Dispatch(A_CheckPoint::GetItemInGame, &Achievement::CheckOnGetItemInGame, run, item);
}

void AchievementMgr::CheckOnBreakChanneling(Channeling* spell) {
    Dispatch(A_CheckPoint::BreakChanneling, &Achievement::CheckOnBreakChanneling, spell);
}

void AchievementMgr::CheckOnUseCardFunc(const std::string& cardType) {
    Dispatch(A_CheckPoint::UseCardFunc, &Achievement::CheckOnUseCardFunc, cardType);
}

void AchievementMgr::CheckOnSelectAwardCard(const std::string& officerID) {
    Dispatch(A_CheckPoint::SelectAwardCard, &Achievement::CheckOnSelectAwardCard, officerID);
}

void AchievementMgr::CheckOnRaise(const Player& p) {
    Dispatch(A_CheckPoint::Raise, &Achievement::CheckOnRaise, p);
}

void AchievementMgr::Reset(A_ResetPoint point, void (Achievement::*reset)()) {
    for (const auto& achievement : Achievements) {
        if (!achievement->Done && achievement->ResetPoint() == point) std::invoke(reset, *achievement);
    }
}

void AchievementMgr::ResetOnBattleStart() {
    Reset(A_ResetPoint::BattleStart, &Achievement::ResetOnBattleStart);
}

AchievementMgr::BattleCounts AchievementMgr::KeepBattleCounts() const {
    BattleCounts kept;
    for (const auto& achievement : Achievements) {
        // Finished ones are left out, as are those whose counts span more than a battle; neither
        // may go back with it.
        if (achievement->Done || achievement->ResetPoint() != A_ResetPoint::BattleStart) continue;
        WriteBuffer writer;
        achievement->Serialize(writer);
        kept.emplace_back(achievement->AchievementType(), writer.Data());
    }
    return kept;
}

void AchievementMgr::TakeBack(const BattleCounts& kept) {
    for (const auto& [type, bytes] : kept) {
        Achievement* achievement = GetAchievement(type);
        // One reached since the counts were kept stays reached. Its bytes date from before that
        // and would undo it.
        if (!achievement || achievement->Done) continue;
        // What is not saved, such as the units of an attack under way, belongs to the battle that is left.
        achievement->ResetOnBattleStart();
        RingBuffer reader(bytes);
        // Has to follow the reset, which would otherwise wipe the counts just restored.
        achievement->Deserialize(reader);
    }
}

void AchievementMgr::ResetOnGameStart() {
    Reset(A_ResetPoint::GameStart, &Achievement::ResetOnGameStart);
}

} // namespace Quorin

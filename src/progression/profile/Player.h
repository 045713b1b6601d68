#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"
#include "framework/random/SRandom.h"
#include "progression/profile/HardCoreInfo.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

class Player;
using PlayerPtr = std::shared_ptr<Player>;

/// The profile of one save slot. Its operations check no rules: those are `PlayerManager`'s.
class Player final : public SerializableData, public std::enable_shared_from_this<Player> {
public:
    /// The rune point limit before the statue adds to it.
    static constexpr int OriRunePoint = 5;
    /// The player's side in battle.
    static constexpr int Team = 1;
    /// The data version of the profile that was last read or written.
    static inline std::string PlayerVerson;

    static PlayerPtr CreatePlayer(int i, bool onhardMode, std::shared_ptr<PlayerInfo> pi = nullptr);
    static PlayerPtr CreatePlayer(const std::string& id, bool onhardMode, std::shared_ptr<PlayerInfo> pi = nullptr);
    /// "savedata" and the number: a profile's ID and the name of its file.
    static std::string SlotID(int i);

    std::string ID;
    /// Local time, as "2025-06-11 12:00:00", so that earlier times sort first.
    std::string CreateTime;
    int Medal = 0;
    int Cipee = 0;
    int Hiralion = 0;
    Table<int> StatueDics = NoStatues();
    bool CompleteFinalTrial = false;
    bool OldGame = false;
    /// The challenges passed, and whether the reward of each has been taken.
    OrderedMap<int, bool> PassFixdModeAndReward;
    int GuideID = 1;
    bool GuideFinished = false;
    /// A mask of `Difficulty` bits.
    int UnlockedDifficulty = static_cast<int>(Difficulty::Mini);
    /// The run in progress, or null.
    std::shared_ptr<PlayerInfo> Info;
    /// By faction.
    Table<std::vector<std::string>> DefaultHeros;
    Difficulty DefaultDifficulty = Difficulty::Mini;
    int DefaultSufferingLv = 1;
    std::string DefaultFaction = "Auland";
    std::optional<Quorin::HardCoreInfo> HardCoreInfo;

    /// `Info`, for callers that need one: throws without.
    PlayerInfo& Run() const;
    bool OnHardMode() const { return HardCoreInfo.has_value(); }
    bool CheckDifficultyUnlocked(Difficulty diff) const { return (static_cast<int>(diff) & UnlockedDifficulty) != 0; }
    /// A new generator each time, which the two copies do not share. Rules draw from the run's instead.
    static Quorin::SRandom SRandom();

    /// Medal, cipee, hiralion.
    std::vector<int> GetRaiseRes() const { return {Medal, Cipee, Hiralion}; }
    /// Gains `n`.
    void GetRaiseRes(RaiseRes res, int n);
    bool CheckRaiseRes(RaiseRes res, int n) const;
    void ConsumeRaiseRes(RaiseRes res, int n) { GetRaiseRes(res, -n); }

    const Table<int>& GetFactionsLevel() const { return factionsLevel; }
    /// Gives the new level.
    int FactionLevelUp(const std::string& faction) { return ++factionsLevel.At(faction); }

    const std::vector<std::string>& GetUnLockHeros() const { return unLockHeros; }
    /// Buildings and factions alike.
    const std::vector<std::string>& GetUnLockBuilding() const { return unLockBuilding; }
    const std::vector<std::string>& GetUnLockOfficers() const { return unLockOfficer; }
    /// The armoury's templates, which keep the enchantments that runs bring home.
    const Table<EquipPtr>& GetUnLockEquips() const { return unLockEquips; }
    void UnLockHero(const std::string& heroID);
    void UnLockBuilding(const std::string& id);
    void UnLockOffericer(const std::string& id);
    void UnLockEquip(const std::string& id);

    const IntTable<std::optional<std::string>>& GetInnRoomsAndHeros() const { return innRoomAndHero; }
    void InnRoomHeroChange(int roomid, std::optional<std::string> heroID);
    /// Gives the new number of rooms.
    int InnAddRoom();

    // Each of these getters hides what is stored until its building is unlocked.

    Table<int> GetStatueInfos() const;
    void ChangeStatueLevel(const std::string& id, int lv);
    SlotIDs GetDefaultEquips() const;
    void SetDefaultEquip(std::optional<std::string> id, int pos);
    std::optional<std::string> DefaultOfficer() const;
    void SetDefaultOfficer(std::optional<std::string> id) { defaultOfficer = std::move(id); }

protected:
    void Sync() override;

private:
    static Table<int> NoStatues();

    bool Has(SceneNameEnum building) const;
    void BeginHardCore();
    void PickDefaultHeros();
    void SyncUnLockEquips();

    Table<int> factionsLevel{
        {"Auland", 0}, {"AncientCouncil", 0}, {"Chantigard", 0}, {"GuardiansOfNature", 0}, {"RavenEye", 0}};
    std::vector<std::string> unLockEquipIDs; ///< Stored, never used.
    std::vector<std::string> unLockHeros;
    std::vector<std::string> unLockBuilding;
    IntTable<std::optional<std::string>> innRoomAndHero;
    std::vector<std::string> unLockOfficer;
    std::optional<std::string> defaultOfficer;
    SlotIDs defaultEquips = SlotIDs(PlayerInfo::EquipSlotNum);
    Table<EquipPtr> unLockEquips;
};

} // namespace Quorin

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Table.h"
#include "framework/components/Component.h"

namespace Quorin {

class Dbase;
class Equip;
class Player;

/// The rules of the home base. Each core has one, and hands it its own copy of the profile; only the client's tells
/// tasks, achievements and screens. What pays does not check: the caller asks the matching `Check…` first.
class PlayerManager final : public Component {
public:
    using IDs = std::vector<std::string>;
    /// Medal, cipee, hiralion.
    using Cost = std::vector<int>;
    /// Where none stands for all factions.
    using FactionFilter = std::optional<std::string>;

    /// The answers of every check but that of a faction.
    enum Verdict { NeedsPredecessor = -2, TooPoor = -1, NothingLeft = 0, Affordable = 1 };
    enum FactionVerdict { FactionAffordable = 0, FactionTooPoor = 1, FactionLocked = 2, FactionAtTop = 3 };

    explicit PlayerManager(bool onClient = false) : OnClient(onClient) {}

    const bool OnClient;

    // Resources

    bool CheckRes(const Cost& res, const Player& p) const;
    void Pay(const Cost& res, Player& p);
    /// `inBattle`: it comes from a run's summary.
    void GetResource(Player& p, RaiseRes res, int v, bool inBattle = false);
    /// By the names of `RaiseRes`, as rewards spell them.
    void GetResources(Player& p, const IDs& names, const std::vector<int>& amounts);
    void ConsumeResource(Player& p, RaiseRes res, int v);

    // Armoury

    Verdict CheckEquipUnLock(const std::string& id, const Player& p);
    void UnLockEquip(const std::string& id, Player& p, bool free = false);
    std::vector<std::shared_ptr<Equip>> GetUnLockEquiplist(const Player& p) const;
    /// Null unless it is unlocked.
    std::shared_ptr<Equip> GetEquipByID(const Player& p, const std::optional<std::string>& id) const;
    /// The default slot that holds the piece, or `EquipPosEnum::unequip`.
    int GetEquipPos(const Player& p, const std::optional<std::string>& id) const;
    /// Setting a piece where it already is empties the slot.
    void SetDefaultEquip(Player& p, const std::string& id, int pos);
    std::vector<std::optional<std::string>> GetDefaultEquipsID(const Player& p) const;
    std::vector<std::shared_ptr<Equip>> GetDefaultEquips(const Player& p) const;
    /// Carries the enchantments of the run's pieces over to the armoury's.
    void EnchantEffectOnPlayer(Player& p);

    // Factions and heroes

    FactionVerdict CheckFactionUPGrage(const std::string& faction, const Player& p) const;
    bool CheckUpGradeResource(const std::string& faction, const Player& p) const;
    /// Gives the new level.
    int FactionLevelUP(const std::string& faction, Player& p);
    /// A run that summons its heroes at a level of its own overrides the stored one.
    int GetFactionLevel(const std::string& faction, const Player& p) const;
    int GetFactionHeroLevel(const std::string& faction, const Player& p) const;
    int MaxFactionLevel(const std::string& faction) const;
    /// The level at which the hero joins a run.
    int GetHeroLevel(const std::string& heroID, const Player& p) const;
    /// Every hero, to whether it is unlocked.
    Table<bool> GetFactionUnLockHeros(const Player& p, const FactionFilter& faction = {}) const;
    IDs GetFactionUnlockedHeros(const Player& p, const FactionFilter& faction = {}) const;
    IDs GetUnLockHeros(const Player& p) const;
    bool CheckHeroLocked(const std::string& heroID, const Player& p) const;
    void UnLockHero(Player& p, const std::string& id);

    // Buildings. Factions are unlocked in the same list.

    void UnLockBuilding(Player& p, const std::string& id);
    IDs GetUnLockBuilding(const Player& p) const;
    IDs GetUnLockFactionList(const Player& p) const;
    bool CheckBuildingUnlocked(const Player& p, SceneNameEnum name) const;

    // Inn

    int GetInnLevel(const Player& p) const;
    int MaxInnLevel(const Player& p) const;
    Verdict CheckInnLevelUp(const Player& p) const;
    /// Gives the new number of rooms.
    int UnLockInnRoom(Player& p);
    void HeroEnterInn(int roomID, const std::string& heroID, Player& p);
    void ReleaseInnRoom(int roomID, Player& p);
    IDs GetInInnHeros(const Player& p, const FactionFilter& faction = {}) const;
    OrderedMap<int, std::optional<std::string>> GetAllInnRoomAndHeros(const Player& p) const;
    bool CheckInnHero(const std::string& heroID, const Player& p) const;
    /// The unlocked heroes who are not resting.
    IDs GetCanBattleHeroList(const Player& p, const FactionFilter& faction = {}) const;

    // Statues. A challenge has all of them at their highest, unless `ignoreFixMode`.

    int GetStatueLevel(const std::string& id, const Player& p, bool ignoreFixMode = false) const;
    Table<int> GetStatues(const Player& p, bool ignoreFixMode = false) const;
    int MaxStatueLevel(const Player& p) const;
    Verdict CheckStatueUpGrade(const std::string& id, const Player& p) const;
    /// Gives the new level.
    int StatueLevelUp(const std::string& id, Player& p);
    int GetIdolEffectValue(const Player& p, const std::string& type, int level) const;
    /// The rune points that the whole party may carry.
    int GetRuneLimit(const Player& p) const;

    // Officers

    /// Every officer, to whether it is unlocked.
    Table<bool> GetAllOfficer(const Player& p) const;
    bool CheckUnLockOfficer(const std::string& id, const Player& p) const;
    Verdict GetCheckUnLockOfficerResult(const std::string& id, const Player& p) const;
    /// Unlike the others that pay, it does nothing unless its check allows.
    void UnLockOfficer(const std::string& id, Player& p);

    // Challenges

    /// Also drops the run.
    bool PassFixMode(Player& p, int index);
    bool GetFixdModeReward(Player& p, int index);

    // What a new run starts from

    /// `lv` holds bits of `Difficulty`.
    void UnLockMapLv(Player& p, int lv);
    bool SetDefaultDifficulty(Player& p, Difficulty diff, int suffering);
    bool SetDefaultFaction(Player& p, const std::string& faction);
    bool SetDefaultHeros(Player& p, const std::string& faction, IDs heros);
    /// Adds the hero to its faction's default party, or takes it out.
    bool SetDefaultHeros(Player& p, const std::string& heroID);
    void SetDefaultOfficer(const std::optional<std::string>& id, Player& p);
    std::optional<std::string> GetDefaultOfficer(const Player& p) const;

    // Tutorial and hard-core days

    void StartGuide(Player& p, int id);
    void MoveOnGuide(Player& p);
    void FinishGuide(Player& p);
    void GameDayPass(Player& p);
    bool OnHardCoreMode(const Player& p) const;

private:
    Verdict Price(const Cost& cost, const Player& p) const { return CheckRes(cost, p) ? Affordable : TooPoor; }
    const IDs& PredecessorsOf(const std::string& equipID, int unLockType);
    void StockArmory(Player& p);
    void AddFactionHero(const Player& p, const std::string& faction, Table<bool>& heros) const;

    void PayforUnLockEqip(const std::string& id, Player& p);
    void PayForFactionUpGrade(const std::string& faction, Player& p);
    void PayforUnLockInnRoom(Player& p);
    void PayforStatuesLevelUp(const std::string& id, Player& p);
    void PayForUnLockOfficer(const std::string& id, Player& p);

    void RaiseOnClient(std::string_view event, const Dbase* payload = nullptr) const;

    /// A piece to those that level up into it; built on first need.
    Table<IDs> UnLockNeedEquipList;
};

} // namespace Quorin

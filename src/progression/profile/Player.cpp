/*
 * Builds, changes and stores the profile of a save slot. A new profile gets its ID and creation
 * time first, then the hard-core unlocks if asked for, then a default party for each selectable
 * faction. The unlock operations skip what is already there, while the getters for statues,
 * default equipment and officer consult the building list first. One field list serves both
 * reading and writing, so the two directions cannot differ in order.
 */
#include "progression/profile/Player.h"

#include <fmt/chrono.h>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "framework/FC.h"
#include "framework/GameVersion.h"
#include "progression/ProgressionHost.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {
namespace {

std::string LocalTimeText() {
    const auto now = ProgressionHost::Instance().Clock.LocalNow().time_since_epoch();
    // The count since the epoch is already local time, so it is formatted as if it were UTC; a
    // local conversion would apply the zone twice.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(now).count()));
}

} // namespace

std::string Player::SlotID(int i) {
    return fmt::format("{0}{1}", FakeSessionContainer::FileName, i);
}

PlayerPtr Player::CreatePlayer(int i, bool onhardMode, std::shared_ptr<PlayerInfo> pi) {
    return CreatePlayer(SlotID(i), onhardMode, std::move(pi));
}

PlayerPtr Player::CreatePlayer(const std::string& id, bool onhardMode, std::shared_ptr<PlayerInfo> pi) {
    auto p = std::make_shared<Player>();
    p->Info = std::move(pi);
    p->ID = id;
    p->CreateTime = LocalTimeText();
    if (onhardMode) p->BeginHardCore();
    p->PickDefaultHeros();
    return p;
}

void Player::BeginHardCore() {
    const GameData& data = GameData::Instance();
    HardCoreInfo.emplace();
    GuideFinished = true;
    UnlockedDifficulty = 255;
    for (const std::string& building : data.Config.SceneDic.Keys()) {
        if (building != EnumName(SceneNameEnum::Inn)) UnLockBuilding(building);
    }
    for (const std::string& faction : data.Config.FactionInfoDic.Keys()) UnLockBuilding(faction);
    for (const std::string& hero : QuorinFactory::WarriorFactory().GetHeroIDs()) UnLockHero(hero);
    for (const auto& [id, row] : data.Equips) {
        if (row.unLockType == 0) UnLockEquip(id);
    }
    // This setter just writes the slot, unlike the one in PlayerManager, which empties a slot that
    // already holds the piece.
    SetDefaultEquip("RustedSword", static_cast<int>(EquipPosEnum::weapon));
    SetDefaultEquip("LinenGarb", static_cast<int>(EquipPosEnum::def));
    SetDefaultEquip("Saline", static_cast<int>(EquipPosEnum::medicine));
}

void Player::PickDefaultHeros() {
    for (const auto& [id, faction] : ConfigManager::Instance().FactionInfoDic) {
        if (!faction.Selectable()) continue;
        auto heros = faction.OriginalHeros();
        // A faction with more original heroes than fit a party gets a random choice of HeroNum;
        // one with that many or fewer keeps them all.
        if (std::ssize(heros) > PlayerInfo::HeroNum) {
            auto random = SRandom();
            heros = FC::GetRandom(heros, PlayerInfo::HeroNum, random);
        }
        DefaultHeros.Set(id, std::move(heros));
    }
}

PlayerInfo& Player::Run() const {
    FC::Assert(Info != nullptr, [&] { return "no run in progress in " + ID; });
    return *Info;
}

SRandom Player::SRandom() {
    return Quorin::SRandom(ProgressionHost::Instance().Clock.NextSeed());
}

// A negative n takes away, which is how ConsumeRaiseRes works. No balance stops at zero, so
// CheckRaiseRes has to be asked first: with 5 medals, consuming 8 leaves -3.
void Player::GetRaiseRes(RaiseRes res, int n) {
    switch (res) {
        case RaiseRes::Medal: Medal += n; break;
        case RaiseRes::Cipee: Cipee += n; break;
        case RaiseRes::Hiralion: Hiralion += n; break;
    }
}

bool Player::CheckRaiseRes(RaiseRes res, int n) const {
    switch (res) {
        case RaiseRes::Medal: return Medal >= n;
        case RaiseRes::Cipee: return Cipee >= n;
        case RaiseRes::Hiralion: return Hiralion >= n;
    }
    return false;
}

void Player::UnLockHero(const std::string& heroID) {
    FC::AddWithoutDuplicated(unLockHeros, heroID);
}

void Player::UnLockBuilding(const std::string& id) {
    FC::AddWithoutDuplicated(unLockBuilding, id);
}

void Player::UnLockOffericer(const std::string& id) {
    FC::AddWithoutDuplicated(unLockOfficer, id);
}

void Player::UnLockEquip(const std::string& id) {
    // A piece already held is kept as it is, since a new one from the factory would replace the
    // enchantments that runs brought home.
    if (id.empty() || unLockEquips.Contains(id)) return;
    FC::Assert(GameData::Instance().Equips.Contains(id), [&] { return "正在解锁非法的装备" + id; });
    unLockEquips.Add(id, EquipFactory::Instance().CreateEquip(id));
}

void Player::InnRoomHeroChange(int roomid, std::optional<std::string> heroID) {
    // An unknown room is ignored, and passing no hero empties the room.
    if (auto* guest = innRoomAndHero.Find(roomid)) *guest = std::move(heroID);
}

int Player::InnAddRoom() {
    // The new room's ID is the old count, so IDs run 0, 1, 2 without gaps, which relies on rooms
    // never being removed. With rooms 0 and 1, the next is 2 and the result is 3.
    innRoomAndHero.Add(innRoomAndHero.Count(), std::nullopt);
    return innRoomAndHero.Count();
}

Table<int> Player::NoStatues() {
    return {{"ATK", 0}, {"Coin", 0}, {"ES", 0}, {"EN", 0}, {"PT", 0}};
}

bool Player::Has(SceneNameEnum building) const {
    return FC::Contains(unLockBuilding, EnumName(building));
}

Table<int> Player::GetStatueInfos() const {
    return Has(SceneNameEnum::Statue) ? StatueDics : NoStatues();
}

void Player::ChangeStatueLevel(const std::string& id, int lv) {
    FC::Assert(StatueDics.Contains(id), [&] { return "神像" + id + "不存在"; });
    StatueDics.Set(id, lv);
}

SlotIDs Player::GetDefaultEquips() const {
    return Has(SceneNameEnum::Armory) ? defaultEquips : SlotIDs(PlayerInfo::EquipSlotNum);
}

void Player::SetDefaultEquip(std::optional<std::string> id, int pos) {
    // A position outside the slots throws; no value empties the slot.
    defaultEquips.at(pos) = std::move(id);
}

std::optional<std::string> Player::DefaultOfficer() const {
    return Has(SceneNameEnum::Officer) ? defaultOfficer : std::nullopt;
}

void Player::Sync() {
    BeginSync();
    // The version leads because later steps depend on it when reading. Adding, dropping or moving
    // a field below changes the layout of stored profiles.
    if (IsWrite()) {
        PlayerVerson = GameVersion::CurDataVer;
        W().Write(PlayerVerson);
    } else {
        PlayerVerson = R().ReadStringOrEmpty();
    }
    SyncString(ID);
    SyncString(CreateTime);
    SyncInt(Medal);
    SyncInt(Cipee);
    SyncInt(Hiralion);
    SyncDictSI(factionsLevel);
    SyncListString(unLockEquipIDs);
    SyncListString(unLockHeros);
    SyncListString(unLockBuilding);
    SyncDictIS(innRoomAndHero);
    SyncDictSI(StatueDics);
    SyncListString(unLockOfficer);
    SyncString(defaultOfficer);
    SyncBool(CompleteFinalTrial);
    SyncBool(OldGame);
    SyncDictIB(PassFixdModeAndReward);
    SyncInt(GuideID);
    SyncBool(GuideFinished);
    SyncInt(UnlockedDifficulty);
    SyncObj(Info);
    // The run is read before it is dropped: its bytes have to be consumed so that the fields after
    // it line up.
    if (!GameVersion::SameDataVersion(PlayerVerson)) Info = nullptr;
    SyncArrayString(defaultEquips);
    SyncDictSLS(DefaultHeros);
    SyncEnum(DefaultDifficulty);
    SyncInt(DefaultSufferingLv);
    SyncString(DefaultFaction);
    // Profiles not above HardModeDataVer lack this field, so reading it there would take the bytes
    // of the equipment that follows.
    if (GameVersion::Higher(PlayerVerson, GameVersion::HardModeDataVer)) SyncObj(HardCoreInfo);
    SyncUnLockEquips();
    EndSync();
}

void Player::SyncUnLockEquips() {
    // Stored as a count and then the pieces alone; when reading, the table's keys are rebuilt from
    // each piece's ID.
    if (IsWrite()) {
        W().Write(unLockEquips.Count());
        for (const auto& [id, equip] : unLockEquips) equip->Serialize(W());
        return;
    }
    unLockEquips.Clear();
    for (int left = R().ReadInt(); left > 0; --left) {
        const EquipPtr equip = Equip::Deserialize(R());
        unLockEquips.Add(equip->ID, equip);
    }
}

} // namespace Quorin

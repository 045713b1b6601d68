/*
 * Registers handlers that show, change and save profiles. A handler takes its arguments from the
 * payload in their fixed order, applies a rule from PlayerManager or edits the run itself, writes
 * the reply and has the store save. OnCurrent serves the profile in play, while OnNamed and
 * OnNamedUnsaved serve the one whose ID leads the payload. Requests about slots and cloud saves go
 * straight to the store. Some replies carry extra fields only after a true flag, so the receiver
 * has to read the flag first.
 */
#include "progression/server/PlayerManagerSrv.h"

#include "battle/records/EquipFactory.h"
#include "framework/bytes/BufferExtension.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/Refusal.h"

namespace Quorin {
namespace {

using In = IReadableBuffer&;
using Out = IWriteableBuffer&;

// In binary this is eight ones. DifficultyCheat assigns it outright, so it replaces the old value
// instead of being merged with it.
constexpr int AllDifficulties = 255;

// The hero joins the run first, because InTeam is given only the ID and not the new object.
void PlaceNewHero(PlayerInfo& pi, const std::string& heroID, int slot) {
    pi.AddHeroInfo(std::make_shared<HeroInfo>(heroID));
    pi.InTeam(heroID, slot);
}

// The piece is worn by its UID, not by `equipID`, so it has to be created and added before
// SetEquip can name it. `n` counts from zero: 0 gives decorations1 itself, 1 the position with the
// next enum value.
void WearNewTrinket(PlayerInfo& pi, const std::string& equipID, int n) {
    const EquipPtr trinket = EquipFactory::Instance().CreateEquip(equipID);
    pi.AddEquip(trinket);
    pi.SetEquip(trinket->UID.value(), static_cast<int>(EquipPosEnum::decorations1) + n);
}

} // namespace

// Many of these handlers capture `this`, so none of them may run after the module is gone.
void PlayerManagerSrv::RegMsg() {
    RegisterSlots();
    RegisterRunSetUp();
    RegisterBuildings();
    RegisterGrants();
    RegisterGuide();
    RegisterUnlocks();
    RegisterDefaults();
    RegisterDifficulties();
    RegisterCloudSaves();
}

// Inside this class the plain name finds this method, hence the Quorin:: in the template argument.
// In `PlayerManager::Affordable` it still means the class, since the lookup before `::` skips
// functions.
PlayerManager& PlayerManagerSrv::PlayerManager() const {
    return RequiredCom<Quorin::PlayerManager>();
}

// The save follows the finished reply, so the answer does not tell whether the file was written.
// An exception from `change` skips the save, but what it had already altered stays in memory.
void PlayerManagerSrv::OnCurrent(const std::string& op, Change change) {
    OnReq(op, [this, change = std::move(change)](In data, Out reply) {
        Player& p = CurPlayer();
        change(p, data, reply);
        Save(p);
    });
}

// Wraps the change in one that also saves and hands that to OnNamedUnsaved, so finding the profile
// is coded just once.
void PlayerManagerSrv::OnNamed(const std::string& op, Change change) {
    OnNamedUnsaved(op, [this, change = std::move(change)](Player& p, In data, Out reply) {
        change(p, data, reply);
        Save(p);
    });
}

// ReadPlayer runs as an argument, before the body of `change`, and so uses up the ID. For
// SetDefaultEquip the payload is profile ID, equip ID, slot, and the change starts reading at the
// equip ID. An unknown profile throws before anything is changed or written.
void PlayerManagerSrv::OnNamedUnsaved(const std::string& op, Change change) {
    OnReq(op, [this, change = std::move(change)](In data, Out reply) { change(ReadPlayer(data), data, reply); });
}

void PlayerManagerSrv::RegisterSlots() {
    // Goes to the store and not through ReadPlayer, so an unknown ID does not throw: a null
    // profile is passed to Write.
    OnReq("SyncPlayer",
          [this](In data, Out reply) { BufferExtension::Write(reply, FSS.GetPlayer(data.ReadStringOrEmpty())); });
    // The load has to come first, as the reply is written from the slots the store holds in
    // memory.
    OnReq("GetAllPlayerData", [this](In, Out reply) {
        FSS.LoadAllPlayer();
        FieldLayout::Body<Table<PlayerPtr>>::Write(reply, FSS.SaveDataDic());
    });
    OnReq("EnterGameWithData",
          [this](In data, Out reply) { Answer(reply, FSS.EnterGameWithData(data.ReadStringOrEmpty())); });
    // A message, not a request, so there is no reply. Nothing is saved here either. Afterwards
    // handlers that need the profile in play throw until there is one again.
    OnMsg("PlayerExitGame", [this](In) { FSS.PlayerExitGame(); });
    OnReq("CreateNewPlayer", [this](In data, Out reply) {
        // Read into a local because C++ does not fix the order in which arguments are evaluated.
        // With both reads inside the call, the bool could be taken before the int. The same holds
        // wherever a handler reads several fields.
        const int slot = data.ReadInt();
        const PlayerPtr p = FSS.CreateNewPlayer(slot, data.ReadBool());
        Answer(reply, true);
        BufferExtension::Write(reply, p);
    });
    // The flag is true even when the slot was not loaded. Only the optional ID after it tells the
    // two cases apart.
    OnReq("DeleteSaveData", [this](In data, Out reply) { Answer(reply, true, FSS.DeletePlayer(data.ReadInt())); });
}

/// For developers: no screen sends these.
void PlayerManagerSrv::RegisterRunSetUp() {
    // Refuses whatever the payload holds and touches no profile.
    OnReq("EnterHallDirect", [](In, Out reply) { Answer(reply, false); });
    // The empty change leaves just what OnNamed does by itself: find the profile, or throw, and
    // save it. The reply stays empty.
    OnNamed("EndBuildAndGoHall", [](Player&, In, Out) {});
    OnCurrent("BuildAddHero", [](Player& p, In data, Out reply) {
        const std::string heroID = data.ReadStringOrEmpty();
        PlaceNewHero(p.Run(), heroID, data.ReadInt());
        Answer(reply, true);
    });
    OnCurrent("BuildRemoveHero", [](Player& p, In data, Out reply) {
        // A slot without a hero is no error: nothing is removed and the answer is still true.
        if (const auto hero = p.Run().GetHerosInParty().at(data.ReadInt())) p.Run().RemoveHeroInfo(*hero);
        Answer(reply, true);
    });
    OnCurrent("BuildExchangeHero", [](Player& p, In data, Out reply) {
        const std::string newID = data.ReadStringOrEmpty();
        const std::string oldID = data.ReadStringOrEmpty();
        const int slot = data.ReadInt();
        // The slot is emptied by number but the hero removed by ID, so the payload must name the
        // hero who stands in that slot. Both steps come before PlaceNewHero, which fills the same
        // slot again.
        p.Run().OutTeam(slot);
        p.Run().RemoveHeroInfo(oldID);
        PlaceNewHero(p.Run(), newID, slot);
        Answer(reply, true);
    });
    OnCurrent("BuildAddTrinket", [](Player& p, In data, Out reply) {
        const std::string equipID = data.ReadStringOrEmpty();
        WearNewTrinket(p.Run(), equipID, data.ReadInt());
        Answer(reply, true);
    });
    OnCurrent("BuildRemoveTrinket", [](Player& p, In data, Out reply) {
        p.Run().RemoveEquip(data.ReadStringOrEmpty());
        Answer(reply, true);
    });
    OnCurrent("BuildExchangeTrinket", [](Player& p, In data, Out reply) {
        const std::string equipID = data.ReadStringOrEmpty();
        // The payload gives the new trinket, then the old one, then the position. The old one is
        // gone before its successor is created.
        p.Run().RemoveEquip(data.ReadStringOrEmpty());
        WearNewTrinket(p.Run(), equipID, data.ReadInt());
        Answer(reply, true);
    });
}

// Registered through OnReq, so a refusal returns without the save that OnCurrent would add.
void PlayerManagerSrv::UpgradeIdol(In data, Out reply) {
    Player& p = CurPlayer();
    const std::string statue = data.ReadStringOrEmpty();
    // Each verdict except the two below counts as permission. A further kind of refusal would need
    // its own line here, or the statue would be upgraded.
    const auto verdict = PlayerManager().CheckStatueUpGrade(statue, p);
    if (verdict == PlayerManager::TooPoor) return Answer(reply, false, Refusal::LackOfIdolFragment);
    if (verdict == PlayerManager::NothingLeft) return Answer(reply, false, Refusal::IdolLevelMax);
    PlayerManager().StatueLevelUp(statue, p);
    Answer(reply, true);
    Save(p);
}

void PlayerManagerSrv::RegisterBuildings() {
    OnReq("UpgradeIdol", &PlayerManagerSrv::UpgradeIdol);
    OnCurrent("FactionLevelUp", [this](Player& p, In data, Out reply) {
        const std::string faction = data.ReadStringOrEmpty();
        // Here one verdict alone permits the change, so a new kind of refusal is turned down
        // without further code.
        const bool allowed = PlayerManager().CheckFactionUPGrage(faction, p) == PlayerManager::FactionAffordable;
        if (allowed) PlayerManager().FactionLevelUP(faction, p);
        Answer(reply, allowed);
    });
    OnCurrent("InnHeroRemove", [this](Player& p, In data, Out reply) {
        PlayerManager().ReleaseInnRoom(data.ReadInt(), p);
        Answer(reply, true);
    });
    OnCurrent("InnHeroEnter", [this](Player& p, In data, Out reply) {
        const int room = data.ReadInt();
        PlayerManager().HeroEnterInn(room, data.ReadStringOrEmpty(), p);
        Answer(reply, true);
    });
    OnCurrent("AddInnRoom", [this](Player& p, In, Out reply) {
        const bool allowed = PlayerManager().CheckInnLevelUp(p) == PlayerManager::Affordable;
        if (allowed) PlayerManager().UnLockInnRoom(p);
        Answer(reply, allowed);
    });
    OnCurrent("EquipUnLock", [this](Player& p, In data, Out reply) {
        const std::string id = data.ReadStringOrEmpty();
        const bool allowed = PlayerManager().CheckEquipUnLock(id, p) == PlayerManager::Affordable;
        if (allowed) PlayerManager().UnLockEquip(id, p);
        Answer(reply, allowed);
    });
    OnCurrent("UnLockOfficer", [this](Player& p, In data, Out reply) {
        const std::string id = data.ReadStringOrEmpty();
        // This return leaves only the lambda, so OnCurrent still saves. The refusal carries no ID,
        // unlike the acceptance below.
        if (PlayerManager().GetCheckUnLockOfficerResult(id, p) != PlayerManager::Affordable)
            return Answer(reply, false);
        PlayerManager().UnLockOfficer(id, p);
        Answer(reply, true, id);
    });
    OnCurrent("SetDefault", [this](Player& p, In data, Out reply) {
        PlayerManager().SetDefaultOfficer(data.ReadString(), p);
        Answer(reply, true);
    });
}

void PlayerManagerSrv::RegisterGrants() {
    OnCurrent("ShowMeMoney", [this](Player& p, In data, Out reply) {
        const std::vector<int> amounts = data.ReadIntArrOrEmpty();
        // Stands before the first grant, so a short list throws with nothing given. Amounts beyond
        // the third are ignored but sent back: 5, 0, 2, 9 grants 5 Cipee, 0 Hiralion and 2 Medal,
        // and the reply lists all four.
        FC::Assert(amounts.size() >= 3, "ShowMeMoney takes three amounts");
        PlayerManager().GetResource(p, RaiseRes::Cipee, amounts[0]);
        PlayerManager().GetResource(p, RaiseRes::Hiralion, amounts[1]);
        PlayerManager().GetResource(p, RaiseRes::Medal, amounts[2]);
        Answer(reply, true, amounts);
    });
    OnCurrent("AddMoney", [this](Player& p, In data, Out reply) {
        const std::vector<std::string> names = data.ReadStringArrOrEmpty();
        PlayerManager().GetResources(p, names, data.ReadIntArrOrEmpty());
        Answer(reply, true);
    });
    OnCurrent("CompleteFinalTrial", [](Player& p, In, Out reply) {
        // Set here and not cleared, so a repeated request changes nothing further.
        p.CompleteFinalTrial = true;
        Answer(reply, true);
    });
    OnCurrent("FirstEnterGame", [](Player& p, In, Out reply) {
        p.OldGame = true;
        Answer(reply, true);
    });
}

void PlayerManagerSrv::RegisterGuide() {
    // The guide's requests name their profile, so they do not depend on one being in play.
    OnNamed("StartGuide", [this](Player& p, In data, Out reply) {
        PlayerManager().StartGuide(p, data.ReadInt());
        Answer(reply, true);
    });
    OnNamed("MoveOnGuide", [this](Player& p, In, Out reply) {
        PlayerManager().MoveOnGuide(p);
        Answer(reply, true);
    });
    OnNamed("FinishGuideCheat", [this](Player& p, In, Out reply) {
        PlayerManager().FinishGuide(p);
        Answer(reply, true);
    });
}

void PlayerManagerSrv::RegisterUnlocks() {
    OnNamed("UnLockHero", [this](Player& p, In data, Out reply) {
        const std::string id = data.ReadStringOrEmpty();
        PlayerManager().UnLockHero(p, id);
        Answer(reply, true, id);
    });
    OnNamed("UnLockBuilding", [this](Player& p, In data, Out reply) {
        const std::string id = data.ReadStringOrEmpty();
        PlayerManager().UnLockBuilding(p, id);
        Answer(reply, true, id);
    });
}

void PlayerManagerSrv::RegisterDefaults() {
    OnNamed("SetDefaultEquip", [this](Player& p, In data, Out reply) {
        const std::string id = data.ReadStringOrEmpty();
        const int slot = data.ReadInt();
        PlayerManager().SetDefaultEquip(p, id, slot);
        Answer(reply, true, id, slot);
    });
    OnNamedUnsaved("SelectFactionInAdjust", [this](Player& p, In data, Out reply) {
        Answer(reply, PlayerManager().SetDefaultFaction(p, data.ReadStringOrEmpty()));
    });
    OnNamedUnsaved("SelectHeroInAdjust", [this](Player& p, In data, Out reply) {
        Answer(reply, PlayerManager().SetDefaultHeros(p, data.ReadStringOrEmpty()));
    });
    // The numbers are echoed as they were sent. The cast to Difficulty checks nothing, so refusing
    // a value is up to SetDefaultDifficulty.
    OnNamedUnsaved("SelectDifficulty", [this](Player& p, In data, Out reply) {
        const int diff = data.ReadInt();
        const int suffering = data.ReadInt();
        if (!PlayerManager().SetDefaultDifficulty(p, static_cast<Difficulty>(diff), suffering))
            return Answer(reply, false);
        Answer(reply, true, diff, suffering);
    });
}

void PlayerManagerSrv::RegisterDifficulties() {
    OnNamedUnsaved("DifficultyCheat", [](Player& p, In, Out reply) {
        p.UnlockedDifficulty = AllDifficulties;
        Answer(reply, true);
    });
    OnNamed("UnlockDifficulty", [this](Player& p, In data, Out reply) {
        const int bits = data.ReadInt();
        PlayerManager().UnLockMapLv(p, bits);
        Answer(reply, true, bits);
    });
}

void PlayerManagerSrv::RegisterCloudSaves() {
    // An absent bundle needs no assertion, since the store itself answers false for it.
    OnReq("OverrideLocalData",
          [this](In data, Out reply) { Answer(reply, FSS.Save(BufferExtension::Read<GamePlayerInfos>(data))); });
    OnReq("LoadLocalData", [this](In data, Out reply) {
        // The flag is read and dropped: the bundle is the same for either value.
        data.ReadBool();
        Answer(reply, true);
        BufferExtension::Write(reply, FSS.LoadDataToLocal());
    });
}

} // namespace Quorin

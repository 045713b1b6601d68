/*
 * Sends requests about the profile and home base, and repeats their effect on the client's copy
 * through `PlayerManager`. Many also report to `TaskMannager`, after the rule has been applied, so
 * that the new level can be passed along. Some functions reuse the arguments that were sent,
 * others read the values back from the reply; those reads must follow the order in which the reply
 * holds them. The profile is looked up when the reply is handled, as it may have been replaced
 * since the request.
 */
#include "progression/requests/PlayerRequests.h"

#include "progression/officers/OfficerID.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/Request.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::PlayerRequests {
namespace {

constexpr char Module[] = "Player";

Player& Me() {
    return ClientCore::Instance().Profile();
}

PlayerManager& Rules() {
    return ClientCore::Instance().PlayerManager();
}

// Reports one occurrence; objectives without a level leave it at 0.
void Count(TaskOBJName objective, int level = 0) {
    TaskMannager::Instance().Refresh(InteractType::Get, objective, 1, level);
}

} // namespace

// Uses `Read` with two handlers instead of `Mirror`, as it only fetches. Both handlers allow for
// an empty `done`; a failure passes on the reason and leaves `Accepted` unset.
void GetAllPlayerData(OnReply<Table<PlayerPtr>> done) {
    Request(Module, "GetAllPlayerData")
        .Read(
            [done](IReadableBuffer& data) {
                Reply<Table<PlayerPtr>> reply{.Accepted = true};
                FieldLayout::Body<Table<PlayerPtr>>::Read(data, reply.Value);
                if (done) done(reply);
            },
            [done](const std::string& reason) {
                if (done) done({.Reason = reason});
            });
}

// Hands the new profile to `done` but does not put it in play; `EnterGameWithData` does that.
void CreateNewPlayer(int slot, bool hardCore, OnReply<PlayerPtr> done) {
    Request(Module, "CreateNewPlayer", slot, hardCore).Mirror(std::move(done), BufferExtension::Read<Player>);
}

void DeleteSaveData(int slot, OnReply<> done) {
    Request(Module, "DeleteSaveData", slot).Mirror(std::move(done), [](IReadableBuffer& reply) {
        // Task data is deleted by the string in the reply, not by the slot number.
        TaskMannager::Instance().DeleteAllData(reply.ReadStringOrEmpty());
    });
}

// `p` must not be null, since its ID is sent. The profile and the tasks are given the same object,
// so later changes to `Me` are seen by both for as long as neither is replaced.
void EnterGameWithData(PlayerPtr p, OnReply<> done) {
    Request(Module, "EnterGameWithData", p->ID).Mirror(std::move(done), [p] {
        ClientCore::Instance().Me = p;
        TaskMannager::Instance().Init(p);
    });
}

// Sent without waiting for an answer, and `Me` is left as it is.
void PlayerExitGame() {
    Request(Module, "PlayerExitGame").Send();
}

void LoadLocalData(OnReply<std::shared_ptr<GamePlayerInfos>> done) {
    Request(Module, "LoadLocalData", true).Mirror(std::move(done), BufferExtension::Read<GamePlayerInfos>);
}

void OverrideLocalData(const std::shared_ptr<GamePlayerInfos>& bundle, OnReply<> done) {
    // The empty function means that the client's copy needs no change of its own.
    Request(Module, "OverrideLocalData", bundle).Mirror(std::move(done), [] {});
}

void UpgradeIdol(const std::string& statue, OnReply<int> done) {
    Request(Module, "UpgradeIdol", statue).WithReason().Mirror(std::move(done), [statue] {
        // Pays and raises the statue in one call; the level it returns is the new one, which goes
        // to the tasks and to `done`.
        const int level = Rules().StatueLevelUp(statue, Me());
        Count(TaskOBJName::idole, level);
        TaskMannager::Instance().CheckMaxStatues(Me());
        return level;
    });
}

void FactionLevelUp(const std::string& faction, OnReply<int> done) {
    Request(Module, "FactionLevelUp", faction).Mirror(std::move(done), [faction] {
        // On the client this call already refreshes the hero and faction tasks, so just the `camp`
        // objective is left to count here.
        const int level = Rules().FactionLevelUP(faction, Me());
        Count(TaskOBJName::camp, level);
        return level;
    });
}

void AddInnRoom(OnReply<> done) {
    Request(Module, "AddInnRoom").Mirror(std::move(done), [] {
        Rules().UnLockInnRoom(Me());
        Count(TaskOBJName::prison);
    });
}

void InnHeroEnter(int room, const std::string& heroID, OnReply<> done) {
    Request(Module, "InnHeroEnter", room, heroID).Mirror(std::move(done), [=] {
        Rules().HeroEnterInn(room, heroID, Me());
        Count(TaskOBJName::heroToPerson);
    });
}

void InnHeroRemove(int room, OnReply<> done) {
    Request(Module, "InnHeroRemove", room).Mirror(std::move(done), [=] { Rules().ReleaseInnRoom(room, Me()); });
}

void EquipUnLock(const std::string& equipID, OnReply<> done) {
    Request(Module, "EquipUnLock", equipID).Mirror(std::move(done), [=] { Rules().UnLockEquip(equipID, Me()); });
}

void SetDefaultEquip(const std::string& equipID, int slot, OnReply<> done) {
    Request(Module, "SetDefaultEquip", Me().ID, equipID, slot).Mirror(std::move(done), [](IReadableBuffer& reply) {
        // Read before the call, so that the string is taken from the buffer ahead of the slot
        // number.
        const std::string id = reply.ReadStringOrEmpty();
        Rules().SetDefaultEquip(Me(), id, reply.ReadInt());
        Count(TaskOBJName::setdefaultEquip);
    });
}

void UnLockOfficer(const std::string& officerID, OnReply<> done) {
    Request(Module, "UnLockOfficer", officerID).Mirror(std::move(done), [](IReadableBuffer& reply) {
        const std::string id = reply.ReadStringOrEmpty();
        Rules().UnLockOfficer(id, Me());
        Count(TaskOBJName::gm);
        // This officer counts for two objectives, the general one and its own.
        if (id == OfficerID::Diplomatist) Count(TaskOBJName::gmDiplomatist);
    });
}

void SetDefault(const std::optional<std::string>& officerID, OnReply<> done) {
    Request(Module, "SetDefault", officerID).Mirror(std::move(done), [=] {
        Rules().SetDefaultOfficer(officerID, Me());
        // Goes to `Refresh` directly because `Count` reports `InteractType::Get`, and this is a
        // `Reduce`.
        TaskMannager::Instance().Refresh(InteractType::Reduce, TaskOBJName::gm);
    });
}

void AddMoney(const std::vector<std::string>& names, const std::vector<int>& amounts, OnReply<> done) {
    Request(Module, "AddMoney", names, amounts).Mirror(std::move(done), [=] {
        Rules().GetResources(Me(), names, amounts);
    });
}

void UnLockHero(const std::string& heroID, OnReply<> done) {
    Request(Module, "UnLockHero", Me().ID, heroID).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().UnLockHero(Me(), reply.ReadStringOrEmpty());
    });
}

void UnLockBuilding(const std::string& id, OnReply<> done) {
    Request(Module, "UnLockBuilding", Me().ID, id).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().UnLockBuilding(Me(), reply.ReadStringOrEmpty());
    });
}

// Turns a reward into the matching request. Currency uses both lists in full; the other kinds use
// the first key alone and ignore `values`, and `at(0)` throws if `keys` is empty.
void GrantReward(RewardTypeEnum type, const std::vector<std::string>& keys, const std::vector<int>& values,
                 OnReply<> done) {
    switch (type) {
        case RewardTypeEnum::Currency: return AddMoney(keys, values, std::move(done));
        // Factions share the building request because they are unlocked as buildings:
        // `CheckFactionUPGrage` looks for the faction among the unlocked buildings.
        case RewardTypeEnum::Faction:
        case RewardTypeEnum::Building: return UnLockBuilding(keys.at(0), std::move(done));
        case RewardTypeEnum::Hero: return UnLockHero(keys.at(0), std::move(done));
    }
}

void UnlockDifficulty(int bits, OnReply<> done) {
    Request(Module, "UnlockDifficulty", Me().ID, bits).Mirror(std::move(done), [](IReadableBuffer& reply) {
        Rules().UnLockMapLv(Me(), reply.ReadInt());
    });
}

void StartGuide(int stepID, OnReply<> done) {
    Request(Module, "StartGuide", Me().ID, stepID).Mirror(std::move(done), [=] { Rules().StartGuide(Me(), stepID); });
}

void MoveOnGuide(OnReply<> done) {
    Request(Module, "MoveOnGuide", Me().ID).Mirror(std::move(done), [] { Rules().MoveOnGuide(Me()); });
}

void FinishGuideCheat(OnReply<> done) {
    Request(Module, "FinishGuideCheat", Me().ID).Mirror(std::move(done), [] {});
}

void SelectFactionInAdjust(const std::string& faction, OnReply<> done) {
    Request(Module, "SelectFactionInAdjust", Me().ID, faction).Mirror(std::move(done), [=] {
        Rules().SetDefaultFaction(Me(), faction);
    });
}

// Calling it twice with the same hero undoes the choice, since `SetDefaultHeros` toggles: the
// first call adds the hero if there is room, the second takes it out.
void SelectHeroInAdjust(const std::string& heroID, OnReply<> done) {
    Request(Module, "SelectHeroInAdjust", Me().ID, heroID).Mirror(std::move(done), [=] {
        Rules().SetDefaultHeros(Me(), heroID);
    });
}

void SelectDifficulty(Difficulty diff, int sufferingLv, OnReply<> done) {
    Request(Module, "SelectDifficulty", Me().ID, diff, sufferingLv).Mirror(std::move(done), [](IReadableBuffer& reply) {
        // The difficulty comes first in the reply and the suffering level second, so it is read on
        // its own line. Both are the server's values, which the client stores in place of those it
        // sent.
        const auto accepted = static_cast<Difficulty>(reply.ReadInt());
        Rules().SetDefaultDifficulty(Me(), accepted, reply.ReadInt());
    });
}

} // namespace Quorin::PlayerRequests

#pragma once

#include <optional>
#include <vector>

#include "client/widgets/Widget.h"

namespace Quorin {

class GeneralFrame;
class HerosPoolSelect;
class LvUpModel;
class SkeletonView;

/// One room of the inn: locked, vacant, or with a hero resting in it.
class InnRoom final : public Behaviour {
public:
    Node *LockImgBG = nullptr, *UnLockImgBg = nullptr, *BallImg = nullptr;
    Node *PoolAniObj = nullptr, *HeroAniObj = nullptr;
    Button *LeaveBtn = nullptr, *InBtn = nullptr, *LockBtn = nullptr;
    Text* HeroName = nullptr;
    /// Both take the room's index.
    std::function<void(int)> Action_RoomClick;
    std::function<void(int)> Action_RoomRelease;

    int RoomID() const { return roomID; }
    void SetRoomID(int id) { roomID = id; }
    bool LockState() const { return lockState; }
    void SetLockState(bool locked);
    const std::optional<std::string>& HeroInfo() const { return heroinfo; }
    void SetHeroInfo(std::optional<std::string> heroID);

    void Refresh();
    void RoomClick() { CallIfSet(Action_RoomClick, roomID); }
    void ReleaseClick() { CallIfSet(Action_RoomRelease, roomID); }

private:
    void OnCreate() override;

    int roomID = 0;
    bool lockState = true;
    std::optional<std::string> heroinfo;
    SkeletonView* SkAni = nullptr;
};

/// The inn, where heroes rest out of the trials. Its upgrade adds a room.
class InnScene final : public UIContent {
public:
    std::vector<InnRoom*> InnRooms;
    Quorin::HerosPoolSelect* HerosPoolSelect = nullptr;
    LvUpModel* LevelUpMode = nullptr;
    GeneralFrame* Frame = nullptr;
    /// Not used.
    Action OnExitScene;
    /// The room that the picker fills.
    int CurSelectRoom = 0;

    std::string ToModuleName() const override { return "Player"; }

    void EnterScene();
    void Init() { init = true; }
    /// Nothing is drawn before these are set.
    void InnHerosData(std::vector<std::string> heroIDs);
    void Refresh();
    void RoomClick(int room);
    void SelectEnter(const std::string& heroID);
    void HeroRemove(int room);
    void AddInnRoom();
    void ExitScene();

private:
    std::optional<std::vector<std::string>> inInnHerosId;
    bool init = false;
};

/// 300 by 560.
Node& InnRoomLayout(InnRoom& view);
Node& InnSceneLayout(InnScene& view);

} // namespace Quorin

/*
 * Runs the inn, where heroes rest in rooms that the player unlocks one after another. The scene
 * reads rooms, guests and level from the player's profile and pushes them into the InnRoom
 * widgets, which only draw their state and report clicks. A click on a free room opens the hero
 * pool, and the choice made there goes out as a request. Entering, leaving and adding a room
 * change the screen only once a reply has accepted them.
 */
#include "client/screens/hub/InnScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/factories/WarriorFactory.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {

void InnRoom::OnCreate() {
    AddClickOp(*LeaveBtn, [this] { ReleaseClick(); });
    AddClickOp(*InBtn, [this] { RoomClick(); });
    // The lock reports the same click as the free room, because the scene itself tells the two
    // apart by the room's number.
    AddClickOp(*LockBtn, [this] { RoomClick(); });
}

void InnRoom::SetLockState(bool locked) {
    lockState = locked;
    Refresh();
}

void InnRoom::SetHeroInfo(std::optional<std::string> heroID) {
    // An empty id counts as no guest, so Refresh needs to test only whether a value is present.
    if (heroID && heroID->empty()) heroID.reset();
    heroinfo = std::move(heroID);
    Refresh();
}

void InnRoom::Refresh() {
    if (!SkAni) SkAni = HeroAniObj->Get<SkeletonView>();
    const bool resting = heroinfo.has_value();
    LockImgBG->SetActive(lockState);
    UnLockImgBg->SetActive(!lockState);
    for (Node* part : {PoolAniObj, HeroAniObj, &LeaveBtn->GetNode()}) part->SetActive(resting);
    // The ball marks a room that is open and free: a locked room hides it, and so does a guest.
    BallImg->SetActive(!lockState && !resting);
    // Clearing the figure also means that the next guest differs from what is loaded, so the
    // animation starts afresh, even for the same hero.
    if (!resting) return SkAni->SetData(nullptr);

    const Quorin::HeroInfo hero(*heroinfo);
    HeroName->SetText(ClientConfig::HeroName(hero.ID));
    const std::string model = ClientRes::WarriorModelRes(hero.ID, WarriorFactoryEx::Cfg(hero).State, "Hero");
    const SkeletonRef figure = ResMgr::LoadSynchronously<SkeletonData>(model + "_SkeletonData.asset", *this);
    // Refresh runs after every setter. Leaving here when the figure is unchanged keeps the idle
    // animation from jumping back; the name has been set by then.
    if (figure == SkAni->Data()) return;
    SkAni->SetData(figure);
    if (!figure) return;
    // Play has to come before Advance, which moves the started track on: by nothing for room 0, by
    // 0.82 for room 2.
    SkAni->Track.Play("idle", true);
    // So that neighbours do not breathe in step.
    SkAni->Track.Advance(0.41f * static_cast<float>(roomID));
}

void InnScene::EnterScene() {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Inn)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        return UIViewManager::Ins().CloseUIView(UIViewName::InnScene);
    }
    InnHerosData(PlayerManager().GetInInnHeros(Me()));
    Init();
}

void InnScene::InnHerosData(std::vector<std::string> heroIDs) {
    inInnHerosId = std::move(heroIDs);
    Refresh();
}

void InnScene::Refresh() {
    // Only the presence of the list matters here, as a sign that the inn has been entered. The
    // guests themselves come from the room table below.
    if (!inInnHerosId) return;
    const auto rooms = PlayerManager().GetAllInnRoomAndHeros(Me());
    for (std::size_t i = 0; i < InnRooms.size(); ++i) {
        InnRoom& room = *InnRooms[i];
        const int id = static_cast<int>(i);
        // The lookup has three outcomes: no entry means a locked room, an entry without a value a
        // free one, and an entry with an id an occupied one.
        const auto* guest = rooms.Find(id);
        // The number is set before the hero because the room's redraw uses it to offset the
        // animation.
        room.SetRoomID(id);
        room.SetLockState(guest == nullptr);
        room.SetHeroInfo(guest ? *guest : std::nullopt);
        room.Action_RoomRelease = [this](int index) { HeroRemove(index); };
        room.Action_RoomClick = [this](int index) { RoomClick(index); };
    }

    const int level = PlayerManager().GetInnLevel(Me());
    const bool atMax = level >= PlayerManager().MaxInnLevel(Me());
    LevelUpMode->SetMaxLevel(atMax);
    LevelUpMode->SetCurValues(Me().GetRaiseRes());
    // At the highest level there is no next row, so the lookup and its check must be skipped.
    // Below that, level 3 reads the price from row 4.
    if (!atMax) {
        const InnUpGradeInfo* next = ConfigManager::Instance().GetInnUpGradeInfo(level + 1);
        FC::Assert(next != nullptr, fmt::format("innResource has no level {}", level + 1));
        LevelUpMode->SetSellValues(next->ConsumeMoney());
    }
    // Only the last room disables it: a player who lacks the price still asks, and hears nothing.
    LevelUpMode->BanUpGrade(PlayerManager().CheckInnLevelUp(Me()) == PlayerManager::NothingLeft);
    LevelUpMode->OnClick = [this] { AddInnRoom(); };
    LevelUpMode->SetUpGrageText(atMax ? "" : "getnewRoom");

    Frame->SetButtons(true, false, "Confirm");
    Frame->ResetTitle("Club");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->SetPlayerInfo(nullptr);
    Frame->SetSceneInfo("Inn");
    Frame->RefreshCurrency();

    // Each refresh closes the hero pool. SelectEnter relies on this to put the pool away once a
    // hero has moved in.
    HerosPoolSelect->Close();
}

void InnScene::RoomClick(int room) {
    // Rooms count from 0 and the level is the number of open ones: at level 3, rooms 0 to 2 pass
    // and room 3 gets the tip.
    if (room >= PlayerManager().GetInnLevel(Me())) return UIExt::TipPopup("InnRoomNeedUnLock");
    const auto rooms = PlayerManager().GetAllInnRoomAndHeros(Me());
    // A click on an occupied room does nothing; its guest leaves by the room's own button.
    if (const auto* guest = rooms.Find(room); guest && guest->has_value() && !(*guest)->empty()) return;

    // Heroes already resting are left out, so that none is offered a second room.
    const std::vector<std::string> resting = PlayerManager().GetInInnHeros(Me());
    std::vector<HeroInfoPtr> candidates;
    for (const std::string& id : PlayerManager().GetCanBattleHeroList(Me()))
        if (std::ranges::find(resting, id) == resting.end())
            candidates.push_back(std::make_shared<Quorin::HeroInfo>(id));
    if (candidates.empty()) return UIExt::TipPopup("NoHeroCanSelect");

    HerosPoolSelect->SetHeroInfos(std::move(candidates));
    HerosPoolSelect->Open();
    HerosPoolSelect->Action_OnSelect = [this](const std::string& id) { SelectEnter(id); };
    // The pool reports only a hero's id, so the room is remembered here for SelectEnter.
    CurSelectRoom = room;
}

void InnScene::SelectEnter(const std::string& heroID) {
    // The number is copied because another click may change CurSelectRoom before the reply
    // arrives.
    const int room = CurSelectRoom;
    PlayerRequests::InnHeroEnter(room, heroID, WhileAlive([this, room, heroID](const Reply<>& reply) {
                                     if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                     InnRooms.at(static_cast<std::size_t>(room))->SetHeroInfo(heroID);
                                     Refresh();
                                 }));
}

void InnScene::HeroRemove(int room) {
    PlayerRequests::InnHeroRemove(room, WhileAlive([this, room](const Reply<>& reply) {
                                      if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                      // Only the emptied room is redrawn; the level box and the
                                      // other rooms keep what they show.
                                      InnRooms.at(static_cast<std::size_t>(room))->SetHeroInfo(std::nullopt);
                                  }));
}

void InnScene::AddInnRoom() {
    PlayerRequests::AddInnRoom(WhileAlive([this](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        // The new room appears before the animation starts, and the callback given to SuccessAni
        // refreshes once more.
        Refresh();
        UIExt::SuccessAni("UpgradeSuccess", WhileAlive([this] { Refresh(); }), true);
    }));
}

void InnScene::ExitScene() {
    // Closing the inn and opening the main scene are both left to the transition's callback, in
    // that order.
    UIExt::TransitFrom(*this, [] {
        UIViewManager::Ins().CloseUIView(UIViewName::InnScene);
        MainScene::Open();
    });
}

} // namespace Quorin

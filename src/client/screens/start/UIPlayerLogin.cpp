/*
 * Runs the start screen from the menu to the moment a profile is entered. StartGame fetches the
 * local profiles, compares their age with the cloud's and shows the slots; a slot then continues
 * its profile, asks for a mode to create one, or asks before deleting. Old and new profiles alike
 * pass through ContinueGame, which leads to the guide or to the resume point. The leaving flag
 * keeps a second entry from starting while one is under way. Replies arrive later, so the
 * callbacks that touch this view go through WhileAlive.
 */
#include "client/screens/start/UIPlayerLogin.h"

#include <cstdio>

#include "client/account/AccountHelper.h"
#include "client/account/AccountManager.h"
#include "client/account/GamedataManger.h"
#include "client/account/PlatformSetting.h"
#include "client/screens/guide/UIGuide.h"
#include "client/screens/start/GameModeSelectPanel.h"
#include "client/screens/start/LoginButton.h"
#include "client/screens/start/ResumePoint.h"
#include "client/screens/start/UISelectSaveData.h"
#include "client/shell/View.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/system/System.h"
#include "framework/GameVersion.h"
#include "framework/bytes/BufferExtension.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

constexpr int FirstGuideStep = 1;

// Needs all six numbers, as in "2001-02-03 04:05:06". A text that yields fewer, or a date that
// does not exist, such as 30 February, gives nullopt.
std::optional<Clock::LocalTime> CreationTimeOf(const Player& p) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    if (std::sscanf(p.CreateTime.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &m, &d, &h, &min, &s) != 6)
        return std::nullopt;
    const year_month_day date = year(y) / m / d;
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(h) + minutes(min) + seconds(s);
}

} // namespace

UIPlayerLogin& UIPlayerLogin::Open() {
    return *UIViewManager::Ins().OpenView<UIPlayerLogin>(UIViewName::UIPlayerLogin);
}

// Null entries and unreadable times are passed over. If nothing is left the result is the present,
// so an empty table counts as newer than any earlier save.
Clock::LocalTime UIPlayerLogin::GameDataCreatTime(const Profiles& players) {
    std::optional<Clock::LocalTime> earliest;
    for (const auto& [id, p] : players) {
        const auto created = p ? CreationTimeOf(*p) : std::nullopt;
        if (created && (!earliest || *created < *earliest)) earliest = created;
    }
    return earliest.value_or(GameCore::Instance().Clock.LocalNow());
}

void UIPlayerLogin::OnCreate() {
    QQLink = PlatformSetting::Instance().PlayerGroupUrl;
    VersionText->SetText(
        fmt::format("Build Version {}  CurDevVer {}", GameVersion::CurBuildVer, GameVersion::CurDevVer));

    StartBtn->OnClicked = [this] { StartGame(); };
    HelpBtn->OnClicked = SideScreens::OpenManual;
    SettingBtn->OnClicked = SideScreens::OpenSettings;
    ExitBtn->OnClicked = [] { Application::Instance().Quit(); };
    InfoBtn->OnClicked = [this] { UIExt::Show(BeforeBeginGame); };
    AddClickOp(*BeginGameBtn, [this] { UIExt::Hide(BeforeBeginGame); });
    AddClickOp(*EnterQQGroupBtn, [this] { System::Instance().OpenUrl(QQLink); });
    AddClickOp(*AgeBtn, [this] { UIExt::Show(AgeTipsObj); });
    AddClickOp(*GalleryBtn, [this] { ClickGalleryBtn(); });
    AddClickOp(*AgeConfirmBtn, [this] { UIExt::Hide(AgeTipsObj); });
    AddClickOp(*PopupNoBtn, [this] { UIExt::Hide(DeleteSaveDataPopup); });
    AddClickOp(*PopupYesBtn, [this] { Click_DeleteSaveData(); });

    // The slot panel calls these without testing them, so they must be set before a slot can be
    // pressed.
    UISelectSaveData->Action_DeleteSaveData = [this](int slot) { AskDeleteSaveData(slot); };
    UISelectSaveData->Action_EnterGameWithData = [this](const PlayerPtr& p) { ContinueGame(p); };
    UISelectSaveData->Action_StartNewGame = [this](int slot) { ShowGameModeSelect(slot); };
    Listen(ClientConfig::Instance().LanguageChanged, &UIPlayerLogin::RefreshTexts);
}

void UIPlayerLogin::EnterStartingUI(bool autoPlayMusic) {
    // A successful entry leaves the flag set. Without this reset, a return to the screen could
    // enter no profile.
    leaving = false;
    if (autoPlayMusic) MusicManager::Instance().PlayLogin();
    UIExt::Hide(UISelectSaveData);
    UIExt::Hide(DeleteSaveDataPopup);
    RefreshTexts();
    PlayerRequests::PlayerExitGame();
    if (AccountManager::Instance().NeedLogIn()) AccountManager::Instance().OpenLogInView();
}

/// The other texts follow the language by themselves.
void UIPlayerLogin::RefreshTexts() {
    // The button needs both the CN setting and a link to open.
    EnterQQGroupInfoObj->SetActive(ClientConfig::IsCN() && !QQLink.empty());
}

void UIPlayerLogin::ExitScene() {
    UIViewManager::Ins().CloseUIView(*this);
}

void UIPlayerLogin::ClickGalleryBtn() {
    SideScreens::OpenCodex();
}

void UIPlayerLogin::BeginGame() {
    UIExt::Hide(BeforeBeginGame);
    UIExt::Settings().BeforeBeginGame = false;
    UIExt::Settings().SaveSetting();
}

// The slots

void UIPlayerLogin::StartGame() {
    PlayerRequests::GetAllPlayerData(WhileAlive([this](const Reply<Profiles>& local) {
        // Without the slots, every one would show as a new game.
        if (!local) return UIExt::ShowRefusal(local.Reason, UIExt::Quietly);
        const auto& cloud = GamedataManger::Instance().Romote;
        // Read before the cloud's age on purpose of order: if both tables are empty, each age is
        // the present, and the cloud's later reading is not below this one, so no popup appears.
        const Clock::LocalTime localAge = GameDataCreatTime(local.Value);
        // The cloud is offered only if its oldest profile predates the oldest local one: March
        // against May asks, while May against March, or a tie, shows the slots at once.
        if (!cloud || GameDataCreatTime(cloud->PlayerDatas) >= localAge) return ShowSlots(local.Value);

        // The override gets a callback that requests the profiles afresh, because local.Value was
        // read before it. The popup's other action shows that earlier list, copied into the lambda
        // since local is only a reference.
        const Action showNewSlots = WhileAlive([this] { ShowSaveDatas(); });
        UIExt::GeneralPopup(
            ClientConfig::Translation("RemindGamedataTitle"), ClientConfig::Translation("RemindGamedataDesc"),
            [showNewSlots] { GamedataManger::Instance().OverrideLocalGamedada(showNewSlots, {}); }, true,
            WhileAlive([this, players = local.Value] { ShowSlots(players); }));
    }));
}

void UIPlayerLogin::ShowSaveDatas() {
    PlayerRequests::GetAllPlayerData(WhileAlive([this](const Reply<Profiles>& local) {
        local ? ShowSlots(local.Value) : UIExt::ShowRefusal(local.Reason, UIExt::Quietly);
    }));
}

void UIPlayerLogin::ShowSlots(const Profiles& players) {
    UIExt::Show(*UISelectSaveData).ShowData(players);
}

void UIPlayerLogin::ShowGameModeSelect(int slot) {
    const auto panel = UIViewManager::Ins().OpenView<GameModeSelectPanel>(UIViewName::GameModeSelectPanel);
    // The slot travels through the panel and comes back as index when the player confirms.
    panel->DataIndex = slot;
    panel->Action_SelectGameMode =
        WhileAlive([this](int index, bool hardCore) { AfterSelectGameMode(index, hardCore); });
}

void UIPlayerLogin::AfterSelectGameMode(int slot, bool hardCore) {
    // A created profile is entered at once, by the same path as an old one.
    PlayerRequests::CreateNewPlayer(slot, hardCore, WhileAlive([this](const Reply<PlayerPtr>& created) {
                                        created ? ContinueGame(created.Value)
                                                : UIExt::ShowRefusal(created.Reason, UIExt::Quietly);
                                    }));
}

void UIPlayerLogin::AskDeleteSaveData(int slot) {
    CurDelete = slot;
    UIExt::Show(DeleteSaveDataPopup);
}

void UIPlayerLogin::Click_DeleteSaveData() {
    UIExt::Hide(DeleteSaveDataPopup);
    // The slot is copied into the capture, because CurDelete may name another one by the time the
    // reply comes.
    PlayerRequests::DeleteSaveData(CurDelete, WhileAlive([this, slot = CurDelete](const Reply<>& deleted) {
                                       deleted ? UISelectSaveData->AfterDeleteSaveDate(slot)
                                               : UIExt::ShowRefusal(deleted.Reason, UIExt::Quietly);
                                   }));
}

// Into the game

void UIPlayerLogin::ContinueGame(const PlayerPtr& p) {
    // Drops a second press while an entry is pending. The reply then writes the flag again:
    // acceptance keeps it set through the transit, and refusal allows another try.
    if (std::exchange(leaving, true)) return;
    PlayerRequests::EnterGameWithData(p, WhileAlive([this](const Reply<>& entered) {
                                          leaving = entered.Accepted;
                                          if (!entered) return UIExt::ShowRefusal(entered.Reason, UIExt::Quietly);
                                          // An unfinished guide goes before any resume point.
                                          if (!Me().GuideFinished) return StartGuide();
                                          // The resume point is worked out now, after the entry
                                          // was accepted, and kept for the transit. An empty one
                                          // opens nothing, yet this screen still closes.
                                          UIExt::ShowTransit(WhileAlive([this, open = ResumePoint(Me())] {
                                              if (open) open();
                                              ExitScene();
                                          }));
                                      }));
}

void UIPlayerLogin::StartGuide() {
    // The order is part of the request: first the profile's ID, then the step, here 1.
    const auto write = [this](IWriteableBuffer& payload) {
        payload.Write(Me().ID);
        payload.Write(FirstGuideStep);
    };
    // The client's copy starts its step only once the guide is there to hear of it.
    const Action begin = WhileAlive([this] {
        UIGuide::Begin();
        ExitScene();
    });
    // ContinueGame or ReplayGuide has left the flag set on the way here, so a refusal must clear
    // it or the menu could enter no profile.
    const auto refused = WhileAlive([this](const std::string& reason) {
        leaving = false;
        UIExt::ShowRefusal(reason, UIExt::Quietly);
    });
    // begin and refused are each tied to the view's life, so this handler needs no this. The reply
    // opens with a bool, and a reason is read only after false.
    Request("StartGuide", write, [begin, refused](IReadableBuffer& reply) {
        if (!reply.ReadBool()) return refused(reply.ReadStringOrEmpty());
        UIExt::ShowTransit(begin);
    });
}

void UIPlayerLogin::OnUpdate(float) {
    if (Input::Instance().WasPressed(Key::G) && !Input::Instance().Focused()) ReplayGuide();
}

/// The server has left the last profile, whose slot may since have been deleted, or replaced from the cloud.
void UIPlayerLogin::ReplayGuide() {
    // The profile is tested first, so that without one the flag stays untouched.
    if (!UIExt::Me() || std::exchange(leaving, true)) return;
    PlayerRequests::GetAllPlayerData(WhileAlive([this](const Reply<Profiles>& local) {
        const PlayerPtr p = local.Value.GetOr(Me().ID, nullptr);
        // Stays set only if the profile is still in the table, because the entry then follows.
        leaving = p != nullptr;
        if (!p) return UIExt::ShowRefusal(local.Reason, UIExt::Quietly);
        // Unlike ContinueGame, this goes to the guide whatever GuideFinished says.
        PlayerRequests::EnterGameWithData(p, WhileAlive([this](const Reply<>& entered) {
                                              leaving = entered.Accepted;
                                              entered ? StartGuide()
                                                      : UIExt::ShowRefusal(entered.Reason, UIExt::Quietly);
                                          }));
    }));
}

void UIPlayerLogin::SaveVistorGame(Action done) {
    Request(
        "SaveVistorGame", [](IWriteableBuffer& payload) { payload.Write(AccountHelper::GetDeviceID()); },
        [done = std::move(done)](IReadableBuffer& reply) {
            // The bool comes before the profile in the reply and must be read first. On false, Me
            // stays as it was and done is not called.
            if (!reply.ReadBool()) return;
            GameCore::Instance().Me = BufferExtension::Read<Player>(reply);
            // Runs after Me is replaced, so that it finds the new profile there.
            if (done) done();
        });
}

} // namespace Quorin

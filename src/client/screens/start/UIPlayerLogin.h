#pragma once

#include "client/shell/views/UIContent.h"
#include "data/Table.h"
#include "framework/Clock.h"

namespace Quorin {

class LoginButton;
class UISelectSaveData;

/// The start screen: the title, the menu and the save slots.
class UIPlayerLogin final : public UIContent {
public:
    using Profiles = Table<std::shared_ptr<Player>>;

    static UIPlayerLogin& Open();
    /// When the oldest of them was created; now if there is none.
    static Clock::LocalTime GameDataCreatTime(const Profiles& players);

    LoginButton* StartBtn = nullptr;
    LoginButton* HelpBtn = nullptr;
    LoginButton* SettingBtn = nullptr;
    LoginButton* ExitBtn = nullptr;
    LoginButton* InfoBtn = nullptr;
    Node* DeleteSaveDataPopup = nullptr;
    Button* PopupNoBtn = nullptr;
    Button* PopupYesBtn = nullptr;
    Text* VersionText = nullptr;
    Node* BeforeBeginGame = nullptr;
    Text* BeforeBeginGameTip = nullptr;
    Button* BeginGameBtn = nullptr;
    Button* EnterQQGroupBtn = nullptr;
    Node* EnterQQGroupInfoObj = nullptr;
    Quorin::UISelectSaveData* UISelectSaveData = nullptr;
    Button* AgeBtn = nullptr;
    Button* GalleryBtn = nullptr;
    Button* AgeConfirmBtn = nullptr;
    Node* AgeTipsObj = nullptr;
    std::vector<LoginButton*> LoginButtons;
    int CurDelete = 0;
    /// The web page of the players' group.
    std::string QQLink;

    std::string ToModuleName() const override { return "Player"; }

    /// Leaves any profile in play, and asks for a login if there is none.
    void EnterStartingUI(bool autoPlayMusic);
    void ExitScene();

    /// Shows the slots, unless the cloud's are older: then it first offers those.
    void StartGame();
    void ShowSaveDatas();
    void ShowGameModeSelect(int slot);
    void AfterSelectGameMode(int slot, bool hardCore);
    void AskDeleteSaveData(int slot);
    void Click_DeleteSaveData();
    /// Enters the profile, and goes to where it stands.
    void ContinueGame(const std::shared_ptr<Player>& p);
    /// For the profile in play.
    void StartGuide();
    void SaveVistorGame(Action done);

    void ClickGalleryBtn();
    /// Hides the notice, and records that it was seen.
    void BeginGame();

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void RefreshTexts();
    void ShowSlots(const Profiles& players);
    void ReplayGuide();

    /// From the first request of a way into the game, until it is refused or the screen is entered again.
    bool leaving = false;
};

Node& UIPlayerLoginLayout(UIPlayerLogin& view);

} // namespace Quorin

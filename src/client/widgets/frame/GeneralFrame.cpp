/*
 * Runs the frame around a screen, with its title, buttons, currencies, scene notes and task book.
 * Clicks go out to the owner's callbacks or to the side screens, while named events and language
 * changes come in through the listeners made in OnCreate. Amounts are read afresh from the player
 * at each refresh, whereas the title and the scene id are kept so that they can be written again
 * in another language. Mode decides which currencies show and is also passed on when the task book
 * opens.
 */
#include "client/widgets/frame/GeneralFrame.h"

#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/input/OpDefine.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/values/Dbase.h"
#include "progression/profile/Player.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

bool HasTasks() {
    // The null test comes first because the next one reads the player; without a player there are
    // no tasks.
    const Player* me = UIExt::Me();
    return me && !me->OnHardMode() && !TaskMannager::Instance().MgrData.TaskClear;
}

} // namespace

void GeneralFrame::OnCreate() {
    AddClickOp(*ConfirmBtn, [this] { CallIfSet(Action_ClickConfirm); });
    AddClickOp(*ReturnBtn, [this] { CallIfSet(Action_ClickReturnBtn); });
    AddClickOp(*ManualBtn, SideScreens::OpenManual);
    AddClickOp(*SettingBtn, SideScreens::OpenSettings);
    AddClickOp(*GalleryBtn, SideScreens::OpenCodex);
    AddClickOp(*SceneInfoBtn, [this] { ShowSceneInfo(); });
    AddClickOp(*CloseSceneInfoBtn, [this] { CloseScnenInfo(); });
    // Mode is read at the click and not here, so the button follows a frame whose mode changes
    // later.
    AddClickOp(*TaskBookBtn, OpDefine::ClickTaskBookBtn,
               [this] { SideScreens::ToggleTaskBook(Mode == CurrencyMode::Raise); });

    EventManager& events = EventManager::Instance();
    // A missing payload, or a key of 0 or less, puts the light out.
    Listen(events.Named(EventTypeDefine::OpenTaskBreath),
           [this](const Dbase* payload) { ShowTaskLight(payload && payload->QueryInt("key") > 0); });
    // A frame that is not active in the scene skips the change; its amounts are written at the
    // next RefreshCurrency.
    Listen(events.Named(EventTypeDefine::ResChange), [this](const Dbase*) {
        if (GetNode().IsActiveInScene()) RefreshCurrency();
    });
    Listen(events.Named(EventTypeDefine::HideTaskBtn), [this](const Dbase*) {
        if (GetNode().IsActiveInScene()) ShowTaskButton(false);
    });
    Listen(ClientConfig::Instance().LanguageChanged, &GeneralFrame::OnLanguageChanged);
}

void GeneralFrame::OnEnable() {
    // The order matters: ShowTaskButton turns the light on together with the button, and
    // ShowTaskLight then corrects it according to the rewards.
    ShowTaskButton(HasTasks());
    if (HasTasks()) ShowTaskLight(TaskMannager::Instance().CheckExitTaskReward());
}

void GeneralFrame::ShowTaskButton(bool show) {
    UIExt::SetActive(TaskBookBtn, show);
    LightAniObj->SetActive(show);
}

void GeneralFrame::ShowTaskLight(bool lit) {
    // Without tasks the light keeps the state that ShowTaskButton gave it, so an event cannot turn
    // it on.
    if (HasTasks()) LightAniObj->SetActive(lit);
}

void GeneralFrame::OnLanguageChanged() {
    // The title is a picture for each language, so it has to be loaded again; one that is hidden
    // or was never set is passed over.
    if (Title->GetNode().IsActive() && !curTitle.empty()) ResetTitle(curTitle);
    WriteSceneInfo();
}

void GeneralFrame::SetButtons(bool back, bool next, const std::string& nextText) {
    UIExt::SetActive(ReturnBtn, back);
    UIExt::SetActive(ConfirmBtn, next);
    if (next) ConfirmBtnText->SetPhrase(nextText);
}

void GeneralFrame::SetBtnInteractable(bool interactable) {
    ConfirmBtn->SetInteractable(interactable);
}

void GeneralFrame::GrayReturnBtn() {
    ReturnBtn->GetNode().Grey = true;
}

void GeneralFrame::ResetTitle(const std::optional<std::string>& title) {
    // No value hides the title but leaves curTitle as it was, which is why OnLanguageChanged also
    // tests whether the title is active.
    if (!title) return UIExt::Hide(Title);
    curTitle = *title;
    ResMgrEx::SetImg(*Title, "UI/GeneralFrame/Titles/" + curTitle + (ClientConfig::IsCN() ? "CN" : "EN"), *this);
}

void GeneralFrame::ShowMask(bool show) {
    UIExt::SetActive(Mask, show);
}

void GeneralFrame::AddTaskGuideTarget() {
    GuideManager::Instance().AddGuideTarget(OpDefine::ClickTaskBookBtn, *TaskBookBtn);
}

void GeneralFrame::RefreshCurrency() {
    CurrencyInfo->SetActive(Mode != CurrencyMode::Hide);
    if (Mode == CurrencyMode::Hide) return;
    const bool atHome = Mode == CurrencyMode::Raise;
    for (Node* entry : {MedalObj, CipeeObj, HiralionObj}) entry->SetActive(atHome);
    AbyssCoinObj->SetActive(!atHome);

    const Player* me = UIExt::Me();
    // The entries are already switched by now, so without a player the right ones show with the
    // numbers they had.
    if (!me) return;
    // AbyssCoin is read from the player's Info and counts as 0 while there is none; the other
    // three are held by the player directly.
    if (!atHome) return AbyssCoin->SetNumber(me->Info ? me->Info->AbyssCoin : 0);
    Medal->SetNumber(me->Medal);
    Cipee->SetNumber(me->Cipee);
    Hiralion->SetNumber(me->Hiralion);
}

void GeneralFrame::SetPlayerInfo(std::shared_ptr<PlayerInfo> run) {
    playerInfo = std::move(run);
    RefreshCurrency();
}

void GeneralFrame::SetSceneInfo(const std::string& id) {
    sceneID = id;
    SceneInfoObj->SetActive(!id.empty());
    // Folds the notes, so those of a new scene stay closed until they are asked for.
    CloseScnenInfo();
    WriteSceneInfo();
}

void GeneralFrame::WriteSceneInfo() {
    if (sceneID.empty()) return;
    const SceneInfo* row = ConfigManager::Instance().GetSceneInfo(sceneID);
    // An id without a row is shown as it stands, with an empty description.
    SceneName->SetText(row ? ClientConfig::Localized(row->TitleCN, row->TitleEN) : sceneID);
    SceneInfoTxt->SetText(row ? ClientConfig::Localized(row->DetailDescCN, row->DetailDescEN) : "");
}

void GeneralFrame::ShowSceneInfo() {
    ScnenInfoContentObj->SetActive(true);
}

void GeneralFrame::CloseScnenInfo() {
    ScnenInfoContentObj->SetActive(false);
}

} // namespace Quorin

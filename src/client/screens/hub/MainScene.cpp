/*
 * Runs the home base: it draws scenery and buildings from the profile, opens a building when its
 * title is clicked, and asks for a new trial when the battle button is pressed. Each entry
 * refreshes what the profile decides, as that may have changed in between, while the listener for
 * unlocked buildings is added only once. A click on a building passes a lock check, then a
 * transition, and only then does the target view open.
 */
#include "client/screens/hub/MainScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/FactionScene.h"
#include "client/screens/hub/InnScene.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/screens/hub/StatueScene.h"
#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UILastBattle.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SceneTitle.h"
#include "data/ClientConfig.h"
#include "data/EnumNames.h"
#include "engine/animation/Tweens.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/Log.h"
#include "framework/PlayerOpLog.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {

namespace {

constexpr float TwinkleSeconds = 0.5f;

bool WasVisited(SceneNameEnum building) {
    return std::ranges::count(UIExt::Settings().GameTips, EnumName(building)) > 0;
}

void MarkVisited(SceneNameEnum building) {
    // A second visit must not add the name again or save for nothing.
    if (WasVisited(building)) return;
    UIExt::Settings().GameTips.push_back(EnumName(building));
    UIExt::Settings().SaveSetting();
}

// The word logged answers whether the pointer is null, so a valid pointer gives False.
void LogWhetherNull(fmt::format_string<const char*> line, const void* pointer) {
    PlayerOpLog::AddLog(fmt::format(line, pointer ? "False" : static_cast<const char*>("True")));
}

/// For the two buildings that can also be entered from elsewhere.
void ReturnHomeAfter(Action& exit) {
    // The lambda copies the old action before exit is overwritten, so the earlier one still runs,
    // and runs first; home opens after it.
    exit = [earlier = exit] {
        CallIfSet(earlier);
        MainScene::Open();
    };
}

void OpenBuilding(SceneNameEnum building) {
    UIViewManager& views = UIViewManager::Ins();
    switch (building) {
        case SceneNameEnum::Officer: {
            const auto officers = views.OpenView<OfficerScene>(UIViewName::OfficerScene);
            officers->EnterScene();
            return ReturnHomeAfter(officers->Action_Exit);
        }
        case SceneNameEnum::Armory: {
            const auto armory = views.OpenView<ArmoryScene>(UIViewName::ArmoryScene);
            armory->EnterScene();
            return ReturnHomeAfter(armory->Action_Exit);
        }
        case SceneNameEnum::Inn: return views.OpenView<InnScene>(UIViewName::InnScene)->EnterScene();
        case SceneNameEnum::Statue: return views.OpenView<StatueScene>(UIViewName::StatueScene)->EnterScene();
        case SceneNameEnum::Faction: return views.OpenView<FactionScene>(UIViewName::FactionScene)->EnterScene();
        case SceneNameEnum::Sakia: return views.OpenView<UILastBattle>(UIViewName::UILastBattle)->EnterUILastBttle();
        case SceneNameEnum::Train: return views.OpenView<TrainingCamp>(UIViewName::TrainningCamp)->EnterScene();
    }
    // Each case above returns, so this is reached only by a value without a case, and then no view
    // opens.
    Log::Error(fmt::format("Enter Error Scene {0}", EnumName(building)));
}

} // namespace

void MainScene::Open() {
    UIViewManager::Ins().OpenView<MainScene>(UIViewName::MainScene)->EnterScene();
}

void MainScene::OnCreate() {
    AddClickOp(*BtnEnterBattle, [this] { EnterBattle(); });
    Frame->AddTaskGuideTarget();
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        // A hidden view outlives a closed slot, and must not take over another screen's music.
        if (GetNode().IsActive()) EnterScene();
    });
}

void MainScene::EnterScene() {
    MusicManager::Instance().PlayHall();
    Frame->SetButtons(true, false, "Confirm");
    Frame->ResetTitle("Veduzad");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->RefreshCurrency();
    RefreshScenery();
    RefreshBuilding();
    RefreshDays();
    Init();
    TaskScene::UnlockMissedMapLevels();
}

void MainScene::Init() {
    // The exchange gives back the old flag, so the listener is added on the first entry alone; a
    // second one would redraw the buildings twice for each unlock.
    if (std::exchange(init, true)) return;
    Listen(EventManager::Instance().Named(EventTypeDefine::UnLockBuilding), &MainScene::UnLockBuilding);
}

void MainScene::RefreshScenery() {
    const bool final = Me().CompleteFinalTrial;
    // SkyBeforeImg is in neither list: it stays on, and the later sky is laid over it.
    for (Image* after : {SkyAfterImg, DragonAfterImg, DragonAfterLightImg, LightAfter}) UIExt::SetActive(after, final);
    for (Image* before : {DragonBeforeImg, DragonBeforeLightImg, LightBefore}) UIExt::SetActive(before, !final);
}

void MainScene::RefreshBuilding() {
    for (SceneTitle* title : SceneTitles) {
        if (!title) continue;
        // This building has one picture for before and one for after the final trial, and its glow
        // must match the one that RefreshScenery shows.
        if (title->sceneName == SceneNameEnum::Sakia)
            title->SetLightImg(Me().CompleteFinalTrial ? *DragonAfterLightImg : *DragonBeforeLightImg);
        title->Action_OnClick = [this](SceneNameEnum building) { EnterSubScene(building); };
        title->SetShow(false);
        const bool unlocked = PlayerManager().CheckBuildingUnlocked(Me(), title->sceneName);
        title->SetLock(!unlocked);
        // The hint marks a building that is open but was never entered; it goes with the next
        // refresh after MarkVisited.
        title->ShowUnlockTips(unlocked && !WasVisited(title->sceneName));
    }
}

void MainScene::RefreshDays() {
    EffectTimeInfoObj->SetActive(Me().OnHardMode());
    if (!Me().OnHardMode()) return;
    const int day = Me().HardCoreInfo->GameDay;
    const int span = Me().HardCoreInfo->AddEffectTimeSpan;
    // GameDay counts from zero, so day 0 is shown as 1.
    PassTimeTxt->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("HardCorePassDay")), day + 1));
    // Days left in the current span: with a span of 7, day 9 gives 7 - 2 = 5, and day 14 gives 7,
    // not 0. Without a span it shows 0, and the test also keeps the remainder from dividing by
    // zero.
    LeftTimeTxt->SetNumber(span > 0 ? span - day % span : 0);
}

// The action does no lock check of its own; EnterSubScene does that before it runs one.
Action MainScene::Action_EnterSubScene(SceneNameEnum building) {
    return [building] { OpenBuilding(building); };
}

void MainScene::EnterSubScene(SceneNameEnum building) {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), building))
        return UIExt::TipPopup(PlayerManager().OnHardCoreMode(Me()) ? "HardCoreModeLimit" : "NeedUnLockBuilding");
    UIExt::TransitFrom(*this, [building] {
        try {
            Action_EnterSubScene(building)();
            // Comes after the opening: if that throws, the building does not count as visited and
            // its hint stays.
            MarkVisited(building);
        } catch (const std::exception& error) {
            // The home base is hidden by now, and a building that fails to open would leave an empty screen.
            Log::Error(error.what());
            Open();
        }
    });
}

void MainScene::EnterBattle() {
    if (banOp || !GetNode().IsActiveInScene()) return PlayerOpLog::AddLog("  EnterBattle  error op ");
    banOp = true;
    PlayerOpLog::AddLog(" EnterBattle  , line 329");
    LogWhetherNull(" mainscene  Me == null {0}  , line 331", UIExt::Me());
    const auto created = [this](const Reply<>& reply) {
        // Acceptance keeps the ban until EnterAdjustTeam lifts it, so a press during the
        // transition is turned away; a refusal lifts it at once for another try.
        banOp = reply.Accepted;
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        LogWhetherNull(" mainscene  Me == null {0}  , line 340", UIExt::Me());
        LogWhetherNull(" mainscene  TrialManager == null {0}  , line 341", &TrialManager());
        UIExt::TransitFrom(*this, WhileAlive([this] { EnterAdjustTeam(); }));
    };
    TrialRequests::CreateNewGame(GameMode::Faction, 0, WhileAlive(created));
}

void MainScene::EnterAdjustTeam() {
    PlayerOpLog::AddLog(" mainscene    pass line 346");
    const auto team = UIViewManager::Ins().OpenView<UIAdjustTeam>(UIViewName::UIAdjustTeam);
    LogWhetherNull(" mainscene   uIAdjust == null {0}  line 349", team.Get());
    team->EnterAdjustTeam();
    PlayerOpLog::AddLog(" mainscene    pass line 350");
    banOp = false;
}

void MainScene::ExitScene() {
    UIExt::TransitFrom(
        *this, [] { UIViewManager::Ins().OpenView<UIPlayerLogin>(UIViewName::UIPlayerLogin)->EnterStartingUI(true); });
}

void MainScene::DragonImageTwinkle(bool start) {
    // The running fade has to stop first, or its completion would start the next one and the
    // twinkle would go on.
    Handle.Kill();
    if (start) return ShowDragon();
    Handle = {};
    DragonImg->Color = Color::White.WithAlpha(0);
}

void MainScene::ShowDragon() {
    // ShowDragon and HideDragon start each other on completion, so the chain ends only when Handle
    // is killed.
    Handle = Tweens::Fade(*DragonImg, 1, TwinkleSeconds).OnComplete([this] { HideDragon(); });
}

void MainScene::HideDragon() {
    // Also towards opaque: the dragon stays lit until the tutorial stops it.
    Handle = Tweens::Fade(*DragonImg, 1, TwinkleSeconds).OnComplete([this] { ShowDragon(); });
}

} // namespace Quorin

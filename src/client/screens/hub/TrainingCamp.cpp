/*
 * Lets the player choose between the tutorial and the fixed challenges. `CurMode` holds the ID of
 * the chosen flag: a click on a flag stores it, `Refresh` redraws the screen from it, and the
 * confirm button branches on it. `Init` has to run before the first `Refresh` of a visit, because
 * it gives the flags their IDs and sets the starting mode. Both ways out close the camp or leave
 * it through a transition before the next screen opens.
 */
#include "client/screens/hub/TrainingCamp.h"

#include "client/screens/guide/UIGuide.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/shell/View.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "data/EnumNames.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

namespace {

constexpr char Pictures[] = "UI/RaiseUI/TrainingCamp/";

// The result is the flag's ID, the value of `CurMode` and part of a picture's path: "Guide" leads
// to "UI/RaiseUI/TrainingCamp/ModeGuide". All three change together.
std::string NameOf(TrainingCamp::TrainingMode mode) {
    return mode == TrainingCamp::TrainingMode::Guide ? "Guide" : "Fixed";
}

} // namespace

void TrainingCamp::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, &TrainingCamp::Refresh);
}

void TrainingCamp::EnterScene() {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Train)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        UIViewManager::Ins().CloseUIView(UIViewName::TrainningCamp);
        // Whatever opened the camp has been hidden behind the transition by now.
        return MainScene::Open();
    }
    Init();
    Refresh();
}

void TrainingCamp::Init() {
    Frame->SetButtons(true, true, "Confirm");
    Frame->ResetTitle("Campus");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Action_ClickConfirm = [this] { ComfrimClick(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->SetPlayerInfo(nullptr);
    Frame->SetSceneInfo(EnumName(SceneNameEnum::Train));
    Frame->RefreshCurrency();
    CurMode = NameOf(TrainingMode::Guide);
    for (const TrainingMode mode : {TrainingMode::Guide, TrainingMode::Fixed}) {
        // The enum's value is the index into `Flags`, so the layout must build the flags in the
        // enum's order; `at` throws if one is absent.
        GeneralFlag& flag = *Flags.at(static_cast<std::size_t>(mode));
        flag.ID = NameOf(mode);
        flag.SetPicture(Pictures + std::string("Mode") + flag.ID);
        flag.Label->SetPhrase(mode == TrainingMode::Guide ? "教学回顾" : "ClassicMode");
        flag.Action_Click = [this](const std::string& id) { GetTrainingFlagClick(id); };
    }
    // The two pictures trade places as the background fades, so each entry puts them back in their
    // starting roles.
    Background->CurBg = BgImg;
    Background->NotCurBg = BgImg2;
}

bool TrainingCamp::IsGuideMode() const {
    return CurMode == NameOf(TrainingMode::Guide);
}

void TrainingCamp::Refresh() {
    // A change of language also calls this, possibly before `Init` has chosen a mode.
    if (CurMode.empty()) return;
    const bool guide = IsGuideMode();
    ModeTitleTxt->SetPhrase(guide ? "教学回顾" : "ClassicMode");
    ModeIntroduceTxt->SetPhrase(guide ? "guideModeIntroduce" : "fixedModeIntroduce");
    // Comparing every flag with `CurMode` also clears the flag that was selected before.
    for (GeneralFlag* flag : Flags) flag->SetSelect(flag->ID == CurMode);
    Background->Show(Pictures + std::string(guide ? "TeachingBg" : "PreBg"));
}

void TrainingCamp::GetTrainingFlagClick(const std::string& mode) {
    CurMode = mode;
    Refresh();
}

void TrainingCamp::ComfrimClick() {
    if (!IsGuideMode()) return EnterFixdMode();
    // Only the client's copy starts again: the server's stays where it was.
    UIExt::TransitFrom(*this, [] { UIGuide::Begin(); });
}

void TrainingCamp::EnterFixdMode() {
    UIViewManager& views = UIViewManager::Ins();
    views.CloseUIView(UIViewName::TrainningCamp);
    views.OpenView<FixedModeScene>(UIViewName::BattleFixedScene)->EnterScene();
}

void TrainingCamp::ExitScene() {
    // The action is copied into the callback, which therefore does not need this view once the
    // transition gets round to running it.
    UIExt::TransitFrom(*this, [exit = Action_ExitScene] {
        CallIfSet(exit);
        MainScene::Open();
    });
}

} // namespace Quorin

/*
 * Lets the player pick a difficulty, and a level for Suffering, then starts the run with them.
 * Each change goes to the server first through ReqSetDifficultyInfo, and the buttons and texts
 * follow in a callback once the reply accepts it. EnterUISelectDifficulty has to run on opening,
 * since it loads the profile's defaults and sends them along that same path. Confirming finishes
 * this step and leads to the hall or to the choice of a route.
 */
#include "client/screens/run/UISelectDifficulty.h"

#include <fmt/format.h>

#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UIHall.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/EnumNames.h"
#include "engine/system/System.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

void DifficultyBtn::OnCreate() {
    // Both buttons report the same Difficulty, read at the moment of the click. A locked one is
    // not filtered here, so that SelectDifficulty can answer it with a tip.
    for (Button* button : {Btn, LockedBtn}) AddClickOp(*button, [this] { CallIfSet(Action_OnClick, Difficulty); });
    Listen(ClientConfig::Instance().LanguageChanged, &DifficultyBtn::Refresh);
}

void DifficultyBtn::Refresh() {
    for (Text* label : {UnselectedText, SelectedText, LockedText}) label->SetPhrase(EnumName(Difficulty) + "Text");
}

void DifficultyBtn::SetSelected(bool selected) {
    UIExt::SetActive(UnselectedText, !selected);
    UIExt::SetActive(SelectedText, selected);
    SelectedBg->SetActive(selected);
}

void DifficultyBtn::SetLocked(bool locked) {
    LockObj->SetActive(locked);
}

void UISelectDifficulty::OnCreate() {
    for (DifficultyBtn* button : DifficultyBtns)
        button->Action_OnClick = [this](Difficulty difficulty) { SelectDifficulty(difficulty); };
    Frame->Action_ClickReturnBtn = [this] { ClickReturnBtn(); };
    Frame->Action_ClickConfirm = [this] { StartNewGameReq(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Hide;
    Frame->SetButtons(true, true, "Confirm");
    AddClickOp(*SufferingUpBtn, [this] { ChangeSufferingLv(true); });
    AddClickOp(*SufferingDownBtn, [this] { ChangeSufferingLv(false); });
    Listen(ClientConfig::Instance().LanguageChanged, &UISelectDifficulty::RefreshTitleAndDesc);
}

void UISelectDifficulty::EnterUISelectDifficulty() {
    MusicManager::Instance().PlayMain();
    Frame->ResetTitle("Portal");
    Frame->RefreshCurrency();

    CurDifficulty = Me().DefaultDifficulty;
    // The default stored in the profile may not be unlocked. That is reported with both values,
    // and the screen falls back to Mini before it requests anything.
    if (!Me().CheckDifficultyUnlocked(CurDifficulty)) {
        BugReporter::SaveAndSendError("DefaultDifficulty error",
                                      fmt::format("DefaultDifficulty {0} UnlockedDifficulty {1}",
                                                  EnumName(CurDifficulty), Me().UnlockedDifficulty));
        CurDifficulty = Difficulty::Mini;
    }
    // Has to be set before SelectDifficulty, which sends the level along with the difficulty.
    CurSufferingLv = Me().DefaultSufferingLv;
    SelectDifficulty(CurDifficulty);

    SufferingLvText->SetNumber(CurSufferingLv);
    for (DifficultyBtn* button : DifficultyBtns) button->SetLocked(!Me().CheckDifficultyUnlocked(button->Difficulty));
}

void UISelectDifficulty::SelectDifficulty(Difficulty difficulty) {
    // The check comes before the request, so a locked choice leaves the selection as it was and
    // only brings up the tip.
    if (!Me().CheckDifficultyUnlocked(difficulty)) {
        const int stage = StageTask::DiffToTaskLevel(static_cast<int>(difficulty));
        // The format string is a translation known only at run time, so fmt cannot check it when
        // compiling. Its placeholders have to fit the one integer passed here.
        return UIExt::TipPopup(fmt::format(fmt::runtime(ClientConfig::Translation("DifficultyNotUnlocked")), stage));
    }
    // Until this callback runs, CurDifficulty still holds the previous choice. It is set first,
    // because RefreshTitleAndDesc at the end reads it.
    ReqSetDifficultyInfo(difficulty, CurSufferingLv, [this](Difficulty chosen, int) {
        CurDifficulty = chosen;
        System::Instance().Preferences.SetInt("LastSelectDifficulty", static_cast<int>(chosen));
        for (DifficultyBtn* button : DifficultyBtns) button->SetSelected(button->Difficulty == chosen);
        SufferingPanel->SetActive(chosen == Difficulty::Suffering);
        RefreshTitleAndDesc();
    });
}

void UISelectDifficulty::ChangeSufferingLv(bool up) {
    // A step off either end comes back at the other: 16 up gives 17 and becomes 1, and 1 down
    // gives 0 and becomes 16. CurSufferingLv itself waits for the reply.
    int level = CurSufferingLv + (up ? 1 : -1);
    if (level < 1) level = MaxSufferingLv;
    if (level > MaxSufferingLv) level = 1;
    ReqSetDifficultyInfo(CurDifficulty, level, [this](Difficulty, int chosen) {
        CurSufferingLv = chosen;
        SufferingLvText->SetNumber(chosen);
        RefreshTitleAndDesc();
    });
}

void UISelectDifficulty::ReqSetDifficultyInfo(Difficulty difficulty, int sufferingLv,
                                              std::function<void(Difficulty, int)> accepted) {
    // Copies the arguments, because the reply can come after this call has returned. The callback
    // gets exactly the pair that was requested; on refusal it is not called, and the fields keep
    // their values.
    const auto answered = [=](const Reply<>& reply) {
        reply ? accepted(difficulty, sufferingLv) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    };
    PlayerRequests::SelectDifficulty(difficulty, sufferingLv, WhileAlive(answered));
}

void UISelectDifficulty::RefreshTitleAndDesc() {
    // The key is made from both fields, so a callback has to store its new value before it calls
    // this.
    const std::string key = DifficultyInfo::KeyOf(CurDifficulty, CurSufferingLv);
    const DifficultyInfo& row = ConfigManager::Instance().DifficultyInfoDic.At(key);
    DifficultyName->SetText(ClientConfig::Localized(row.Titlecn, row.Titleen));
    DifficultyDesc->SetText(ClientConfig::Localized(row.Desccn, row.Descen));
}

void UISelectDifficulty::StartNewGameReq() {
    // Captures nothing, so it does not depend on this screen when the transition runs it. A run
    // that already has a route goes straight to the hall, and one without a route chooses it
    // first.
    const auto proceed = [] {
        if (UIExt::Me()->Run().Map().CurRoute()) return UIHall::Open();
        UIViewManager::Ins().OpenView<UISelectTrialRoute>(UIViewName::UISelectTrialRoute)->EnterSelectTrialRoute();
    };
    const auto finished = [this, proceed](const Reply<>& reply) {
        reply ? UIExt::TransitFrom(*this, proceed) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    };
    TrialRequests::FinishSelectDiff(CurDifficulty, CurSufferingLv, WhileAlive(finished));
}

void UISelectDifficulty::ClickReturnBtn() {
    UIExt::TransitFrom(
        *this, [] { UIViewManager::Ins().OpenView<UIAdjustTeam>(UIViewName::UIAdjustTeam)->EnterAdjustTeam(); });
}

} // namespace Quorin

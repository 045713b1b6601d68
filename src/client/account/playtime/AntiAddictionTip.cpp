/*
 * Fills one notice in two ways: from the current limit state, or from the minutes played and left.
 * Both ways set all three buttons, so neither depends on what the other left behind. The state and
 * the user are read from the limit manager and the account manager, which must be up to date
 * before the notice is filled.
 */
#include "client/account/playtime/AntiAddictionTip.h"

#include "client/account/AccountHelper.h"
#include "client/account/AccountManager.h"
#include "client/account/playtime/AntiGameTimeHelper.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/account/views/NameCertificateView.h"
#include "client/shell/View.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"
#include "framework/account/UserInfo.h"

namespace Quorin {

AntiAddictionTip& AntiAddictionTip::Open() {
    return *UIViewManager::Ins().OpenView<AntiAddictionTip>(UIViewName::NameCertificateTips);
}

void AntiAddictionTip::OnCreate() {
    CertificateBtn->Clicked.Add(this, [this] {
        const auto form = UIViewManager::Ins().OpenView<NameCertificateView>(UIViewName::NameCertificateView);
        // Certification may change the state, so the callback given to the form works the notice
        // out again, if it still exists.
        form->ShowData(WhileAlive([this] { ShowTips(); }));
    });
    ExitGameBtn->Clicked.Add(this, [] { Application::Instance().Quit(); });
    EnterGame->Clicked.Add(this, [this] { UIExt::Hide(this); });
}

void AntiAddictionTip::ShowTips() {
    const auto& limits = PlayerAniAddictionLogicMgr::Instance();
    const bool uncertified = limits.CurAccountStates == PlayerAccountState::UnCertificationNoLimit;
    UIExt::Show(ExitGameBtn);
    UIExt::SetActive(EnterGame, limits.CanEnterGame());
    UIExt::SetActive(CertificateBtn, uncertified);
    // The first match wins. The night ban is tested before CanEnterGame, which is false for it too
    // while limits are on and would give the text for used-up time.
    if (uncertified)
        txt->SetPhrase("IDInfos");
    else if (limits.CurAccountStates == PlayerAccountState::LimitTimeSpan)
        txt->SetPhrase("TimeBan");
    else if (!limits.CanEnterGame())
        txt->SetPhrase("TimeOver");
    else
        ShowAgeBand();
}

void AntiAddictionTip::ShowAgeBand() {
    const auto& user = AccountManager::Instance().UserInfo;
    switch (user ? AccountHelper::GetAgeStatus(*user) : AgeStatus::None) {
        case AgeStatus::Under8: return txt->SetPhrase("childInfo");
        case AgeStatus::From8To16: return txt->SetPhrase("YongInfo");
        case AgeStatus::From16To18: return txt->SetPhrase("YongInfo2");
        // An adult gets no text: the notice is hidden again.
        case AgeStatus::Adult: return UIExt::Hide(this);
        case AgeStatus::None: return;
    }
}

void AntiAddictionTip::ShowPlayerTime() {
    constexpr int minute = 60'000;
    UIExt::Hide(CertificateBtn);
    UIExt::Hide(ExitGameBtn);
    UIExt::Show(EnterGame);
    const auto& user = AccountManager::Instance().UserInfo;
    FC::Assert(user != nullptr, "nobody is logged in");
    // Both values are milliseconds cut to whole minutes. A certified player on an ordinary day who
    // has played 2,000,000 ms sees 33 played and 57 left, out of 90.
    const int played = static_cast<int>(user->LimetPlayTime) / minute;
    const int allowed = AntiGameTimeHelper::TodayValidTime(!user->NameCertificated) / minute;
    txt->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("PlayedMinutes")), played, allowed - played));
}

} // namespace Quorin

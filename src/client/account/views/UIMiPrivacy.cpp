/*
 * Handles the answer to the consent question: refusing quits the application.
 */
#include "client/account/views/UIMiPrivacy.h"

#include "client/account/MiSDKMgr.h"
#include "client/shell/View.h"
#include "client/shell/app/CombatTestDriver.h"
#include "engine/application/Application.h"

namespace Quorin {

void UIMiPrivacy::OnCreate() {
    AgreeBtn->Clicked.Add(this, &UIMiPrivacy::Agree);
    RefuseBtn->Clicked.Add(this, [] { Application::Instance().Quit(); });
}

void UIMiPrivacy::Agree() {
    // The consent is passed on first, before the intro starts and the view closes.
    MiSDKMgr::Instance().UserAgreePrivacy();
    CombatTestDriver::PlayIntro();
    UIViewManager::Ins().CloseUIView(*this);
}

} // namespace Quorin

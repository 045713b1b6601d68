/*
 * Fills the table it is given with the layout for each account view's name, and opens no view
 * itself.
 */
#include "client/Views.h"
#include "client/account/developer/CheatDownCloadDataView.h"
#include "client/account/playtime/AntiAddictionTip.h"
#include "client/account/views/CloadDataView.h"
#include "client/account/views/LoginView.h"
#include "client/account/views/NameCertificateView.h"
#include "client/account/views/NetView.h"
#include "client/account/views/UIMiLogin.h"
#include "client/account/views/UIMiPrivacy.h"

namespace Quorin {

void RegisterAccountViews(ViewTemplates& views) {
    views.Add(UIViewName::UIMiPrivacy, UIMiPrivacyLayout);
    views.Add(UIViewName::UIMiLogin, UIMiLoginLayout);
    views.Add(UIViewName::NetView, NetViewLayout);
    views.Add(UIViewName::LoginView, LoginViewLayout);
    views.Add(UIViewName::NameCertificateView, NameCertificateViewLayout);
    // Name and layout differ here: `AntiAddictionTipLayout` is found only under
    // `NameCertificateTips`. `CheatDownloadData` below differs from its layout's name too.
    views.Add(UIViewName::NameCertificateTips, AntiAddictionTipLayout);
    views.Add(UIViewName::CloadDataView, CloadDataViewLayout);
    views.Add(UIViewName::CheatDownloadData, CheatDownCloadDataViewLayout);
}

} // namespace Quorin

/*
 * Lays out the notice as a centred paragraph above one row of three buttons. All three are built
 * here, and the view's code decides which of them are visible.
 */
#include "client/account/playtime/AntiAddictionTip.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& AntiAddictionTipLayout(AntiAddictionTip& view) {
    return Modal(Dialog(
        Ribbon("PlayTimeTitle"),
        Column(Paragraph().FontSize(30).Width(860).MinHeight(140).Centered().Bind(view.txt),
               Row(SecondaryButton("退出游戏").Bind(view.ExitGameBtn),
                   PrimaryButton("Certify").Bind(view.CertificateBtn), PrimaryButton("Continue").Bind(view.EnterGame))
                   .Gap(40))
            .Gap(32)));
}

} // namespace Quorin

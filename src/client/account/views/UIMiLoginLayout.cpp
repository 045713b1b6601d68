/*
 * Builds the store login panel, whose wording depends on the platform settings and on whether the
 * local server failed.
 */
#include "client/account/PlatformMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/account/views/UIMiLogin.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& UIMiLoginLayout(UIMiLogin& view) {
    // Without a channel server the login is described as a local one.
    const bool local = PlatformSetting::Instance().ChannelServer.empty();
    const Element words = Column(Paragraph(local ? "LoginLocally" : "LoginOnline").Centered()).Width(520).Gap(16);
    // The reason for the failure is added below the usual text, not in its place.
    if (const auto& failure = PlatformMgr::Instance().LocalServerFailure)
        words.Add(Paragraph("LocalServerFailed").Centered().Colored(Palette::Bad), Note(Literal(*failure)).Centered());

    const Element content = Column(words, PrimaryButton("LogIn").Width(400).Bind(view.LoginBtn)).Gap(28).MinHeight(330);
    return Screen(PopIn(Dialog(Ribbon("Welcome"), content)).At(Anchor::Bottom, {0, 84})).Blocking();
}

} // namespace Quorin

/*
 * Builds the consent screen, with clauses chosen by the servers that are configured. It also
 * copies the two addresses into the view, from which the links are then made.
 */
#include "client/account/PlatformSetting.h"
#include "client/account/views/FormParts.h"
#include "client/account/views/UIMiPrivacy.h"
#include "engine/system/System.h"

namespace Quorin {

using namespace Ui;

namespace {

Element Clause(std::string_view symbol, const char* title, const char* text) {
    return Row(Disc(72).Add(Symbol(symbol, 44)),
               Column(Heading(title).FontSize(30).Colored(Palette::Gold), Paragraph(text).Width(960))
                   .AlignX(Alignment::Start)
                   .Gap(4))
        .AlignY(Alignment::Start)
        .Gap(24);
}

Element Link(const char* key, const std::string& url) {
    // The handler keeps its own copy of the address, because it runs long after this function has
    // returned.
    return LinkButton(key, url).OnClick([url] { System::Instance().OpenUrl(url); });
}

} // namespace

Node& UIMiPrivacyLayout(UIMiPrivacy& view) {
    const PlatformSetting& setting = PlatformSetting::Instance();
    view.service = setting.UserAgreementUrl;
    view.privacy = setting.PrivacyPolicyUrl;

    const bool hasAccountServer = !setting.ChannelServer.empty();
    // One of the two addresses is enough.
    const bool hasBugServer = !setting.BugReporterIP.empty() || !setting.SecondBugReporterIP.empty();
    // This clause is always there, and at least one more follows. With an account server and no
    // bug server, the list is Chest and Cloud.
    const Element clauses = Column(Clause("Chest", "ConsentKeptTitle", "ConsentKept"));
    if (hasAccountServer) clauses.Add(Clause("Cloud", "ConsentAccountTitle", "ConsentAccount"));
    if (hasBugServer) clauses.Add(Clause("Alert", "ConsentBugsTitle", "ConsentBugs"));
    // The offline clause may appear only if neither server is set, as it would contradict the
    // other two.
    if (!hasAccountServer && !hasBugServer) clauses.Add(Clause("Lock", "ConsentOfflineTitle", "ConsentOffline"));

    const Element links = Row(Link("UserAgreement", view.service), Link("PrivacyPolicy", view.privacy)).Gap(24);
    // The row goes only when both addresses are empty.
    if (view.service.empty() && view.privacy.empty()) links.Hidden();
    const Element buttons =
        Row(SecondaryButton("Refuse").Bind(view.RefuseBtn), PrimaryButton("Agree").Bind(view.AgreeBtn));
    return Stack(Backdrop(), Dialog(Ribbon("ConsentTitle"), Column(clauses.Gap(28), links, buttons.Gap(40)).Gap(32)))
        .Fill();
}

} // namespace Quorin

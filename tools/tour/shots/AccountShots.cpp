/*
 * Registers the pictures of the login, privacy, network and play-time screens. AddAccountShots
 * gives each shot a name and a function that sets up the HeadlessGame and opens the view.
 * Addresses, credentials and a failure to be shown are put in place before the view opens, partly
 * through shared singletons and partly through locals that live as long as the shot's function.
 */
#include "client/account/PlatformMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/account/views/LoginView.h"
#include "client/account/views/NetView.h"
#include "client/account/views/RegisterView.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "support/client/Accounts.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

void SetAllAddresses() {
    PlatformSetting& setting = PlatformSetting::Instance();
    setting.ChannelServer = setting.BugReporterIP = "192.0.2.1";
    setting.UserAgreementUrl = setting.PrivacyPolicyUrl = "https://example.org";
}

// The excuse is recorded before the view opens, so that it already stands when the view asks for
// that text.
void AskForLogin(HeadlessGame& game) {
    game.Excused.push_back("missing text: Build Version");
    UIPlayerLogin::Open().EnterStartingUI(true);
}

} // namespace

void AddAccountShots(Shots& shots) {
    const auto plain = [&](const char* name, const char* path) {
        shots.Add(name, [path](HeadlessGame& game) {
            // Named, so that it lives until the view has been opened; an unnamed temporary would
            // be gone by the next statement.
            const MemoryCredentials keyring;
            game.Open<UIContent>(path);
        });
    };
    plain("UIMiPrivacy", UIViewName::UIMiPrivacy);
    plain("CloadDataView", UIViewName::CloadDataView);
    plain("LoginView", UIViewName::LoginView);
    plain("NameCertificateView", UIViewName::NameCertificateView);
    plain("CheatDownCloadDataView", UIViewName::CheatDownloadData);

    shots.Add("UIMiPrivacy-servers", [](HeadlessGame& game) {
        SetAllAddresses();
        game.Open<UIContent>(UIViewName::UIMiPrivacy);
    });
    shots.Add("UIMiLogin", AskForLogin);
    shots.Add("UIMiLogin-failure", [](HeadlessGame& game) {
        PlatformMgr::Instance().LocalServerFailure = "bind: Permission denied";
        // The excused name is the part of the failure before its colon, "bind" out of "bind:
        // Permission denied".
        game.Excused.push_back("missing text: bind");
        AskForLogin(game);
    });
    shots.Add("LoginView-register", [](HeadlessGame& game) {
        const MemoryCredentials keyring;
        SetAllAddresses();
        game.Open<LoginView>(UIViewName::LoginView).GoRegister();
    });
    shots.Add("RegisterView", [](HeadlessGame& game) { game.Show(Ui::Build(RegisterViewLayout)); });
    shots.Add("NetView", [](HeadlessGame&) { NetView::Open().ShowReTry(false); });
    shots.Add("NetView-waiting", [](HeadlessGame&) { NetView::Open().ShowNetWait(true); });
    shots.Add("AntiAddictionTip", [](HeadlessGame&) {
        LogInLocally();
        PlayerAniAddictionLogicMgr::Instance().SetState(PlayerAccountState::LimitTimeSpan);
    });
}

} // namespace Quorin

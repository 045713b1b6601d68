/*
 * Fetches an account's cloud save through the account manager's login and the save manager's
 * download, after pointing the platform settings at the chosen channel. Confirming runs the steps
 * in sequence, each started by the success of the one before: settings, login, download,
 * overwriting the local slots. Results go to the log.
 */
#include "client/account/developer/CheatDownCloadDataView.h"

#include "client/account/AccountManager.h"
#include "client/account/GamedataManger.h"
#include "client/account/PlatformSetting.h"
#include "client/shell/View.h"
#include "engine/ui/InputField.h"
#include "framework/Log.h"

namespace Quorin {

bool CheatDownCloadDataView::ChanelSetting(const std::optional<std::string>& code) {
    static const std::map<std::string, std::pair<const char*, int>> channels{
        {"0", {"quorintaptap", 4216}}, {"1", {"quorinhykb", 4217}}, {"2", {"quorin1", 4215}}};
    const auto found = channels.find(code.value_or(""));
    if (found == channels.end()) {
        Log::Error("error channel " + code.value_or(""));
        return false;
    }
    PlatformSetting& setting = PlatformSetting::Instance();
    // Assigns both halves of the table entry at once: "0" sets quorintaptap and port 4216.
    std::tie(setting.DatabaseName, setting.srvPort) = found->second;
    setting.RemoteServer = setting.ChannelServer;
    return true;
}

void CheatDownCloadDataView::Login(const std::string& accountID) {
    AccountManager::Instance().ReqLogin(LoginType::Channel, accountID, std::nullopt, DownloadCload,
                                        [](const std::string& reason) { Log::Info("login fail" + reason); });
}

void CheatDownCloadDataView::DownloadCload() {
    // Makes a callback that logs one line. It keeps the bare pointer, so pass string literals,
    // which outlive the request.
    const auto say = [](const char* line) { return [line] { Log::Info(line); }; };
    GamedataManger::Instance().DownLoadData(
        [say] { GamedataManger::Instance().OverrideLocalGamedada(say("success"), say("override fail")); },
        say("down load fail"));
}

void CheatDownCloadDataView::OnClose() {
    UIExt::Hide(this);
}

void CheatDownCloadDataView::OnConfirm() {
    if (ChanelSetting(ChannelInput->GetText())) Login(AccountInput->GetText());
}

} // namespace Quorin

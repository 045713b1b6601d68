/*
 * Runs the account's life on the client: logging in, certifying a name and logging out, with
 * requests whose replies arrive through callbacks. A login connects, sends its request, reads the
 * reply into an Admission and only then applies it. UserInfo and the game's server connection
 * together stand for being logged in; certification and log-out need both. LastRefusal keeps the
 * server's code from the latest login, and `connecting` goes with the wait display.
 */
#include "client/account/AccountManager.h"

#include "client/account/AccountRequests.h"
#include "client/account/GamedataManger.h"
#include "client/account/HeartbeatManger.h"
#include "client/account/PlatformMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/account/TranslateServerCode.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/account/views/NetView.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/View.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "framework/Log.h"
#include "framework/PlayerOpLog.h"
#include "framework/account/UserInfo.h"
#include "framework/net/NetCore.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

// What one login attempt needs, copied into its callbacks because they can run after ReqLogin has
// returned. Address and port are fixed at the start, so the log names the server that was tried
// even if the settings change meanwhile.
struct AccountManager::Login {
    LoginType Type;
    std::string ID;
    std::optional<std::string> Password;
    Action Success;
    OnRefusal Failure;
    std::string Address;
    int Port;

    void Fail(const std::string& reason) const {
        if (Failure) Failure(reason);
    }

    // The names are indexed by the numeric value of LoginType, so their order must follow that
    // enum; a value beyond the last name makes at() throw.
    void Record(std::string_view what, std::string_view detail) const {
        constexpr std::array names{"Normal",       "Regist", "Visitor",   "ReOnline",
                                   "VistorRegist", "Auto",   "AlphaTest", "Channel"};
        PlayerOpLog::AddLog(fmt::format("{},srvaddr {},srvPort {},loginType {},{}", what, Address, Port,
                                        names.at(static_cast<std::size_t>(Type)), detail));
    }
};

/// A login's whole reply.
struct AccountManager::Admission {
    // When set, the server said no and the other two members keep their defaults. When empty,
    // Welcome is filled, and CloudSave is null if the reply brought no save.
    std::optional<std::string> Refusal;
    AccountRequests::Welcome Welcome;
    std::shared_ptr<GamePlayerInfos> CloudSave;
};

const std::string& AccountManager::RemoteServer() {
    return PlatformSetting::Instance().RemoteServer;
}

int AccountManager::srvPort() {
    return PlatformSetting::Instance().srvPort;
}

std::optional<std::string> AccountManager::AccountID() const {
    return UserInfo ? std::optional(UserInfo->AcountId) : std::nullopt;
}

void AccountManager::OpenLogInView() const {
    UIViewManager::Ins().OpenView(UIViewName::UIMiLogin);
}

void AccountManager::SetConnecting(bool value) {
    connecting = value;
    NetView::Open(CanvasType::Net).ShowNetWait(value);
}

// Replies can arrive after the account has changed, so a record is taken only for the account that
// is logged in. With nobody logged in, AccountID() is an empty optional, which equals no string,
// and the record is refused as well. `user` must not be null.
bool AccountManager::Refresh(std::shared_ptr<Quorin::UserInfo> user) {
    if (user->AcountId != AccountID()) {
        Log::Warning("ignored the record of an account that is not logged in");
        return false;
    }
    UserInfo = std::move(user);
    return true;
}

// Logging in

void AccountManager::ReqLogin(LoginType loginType, const std::string& id, const std::optional<std::string>& psd,
                              Action success, OnRefusal fail) {
    const Login login{loginType, id, psd, std::move(success), std::move(fail), RemoteServer(), srvPort()};
    // Cleared for each attempt and set again only by a refusal from the server, so after a failed
    // connection it stays empty.
    LastRefusal.reset();
    SetConnecting(true);
    // An empty name would resolve to this machine, and to whoever has that port.
    if (login.Address.empty()) return OnUnreachable(login, "no account server");
    GameCore.Get<NetCore>()->Connect2Peer(login.Address, login.Port, AddressFamily::InterNetwork,
                                          [this, login](const ConnectionPtr& con, const FailureReason& reason) {
                                              con ? SendLogin(login, con) : OnUnreachable(login, reason.value_or(""));
                                          });
}

// The writer captures by reference and so must run before Ask returns, while the reply and expiry
// callbacks hold copies of the login and the connection. The platform number follows the login
// fields, and the server has to read them in that order.
void AccountManager::SendLogin(const Login& login, const ConnectionPtr& con) {
    AccountRequests::Ask(
        *con, "ReqLogin",
        [&](IWriteableBuffer& writer) {
            AccountRequests::WriteLogin(writer, login.Type, login.ID, login.Password);
            writer.Write(static_cast<int>(PlatformUtils::PM().CurrentPlatform));
        },
        [this, login, con](IReadableBuffer& reply) { OnLoginReply(login, con, reply); },
        [this, login, con] {
            // The connection becomes the game's own only through Admit, so on expiry it has to be
            // closed here.
            con->Close();
            OnUnreachable(login, "the login expired");
        });
}

// The common end for a missing address, a failed connection and an expired request. The caller's
// callback runs before the message is shown.
void AccountManager::OnUnreachable(const Login& login, const std::string& reason) {
    SetConnecting(false);
    Log::Info("login fail con == null");
    login.Record("connect  == null", "reason " + reason);
    login.Fail(reason);
    TranslateServerCode::ShowCode(LoginCode::NetOvertime);
}

void AccountManager::OnLoginReply(const Login& login, const ConnectionPtr& con, IReadableBuffer& reply) {
    // First, or it would hide the panel that a failure opens.
    SetConnecting(false);
    Admission admission;
    try {
        // Reading is kept apart from applying: ReadAdmission is const, so a reply that throws
        // halfway leaves the account and its cloud save untouched.
        admission = ReadAdmission(login, reply);
        if (!admission.Refusal) {
            Admit(admission, con);
            if (login.Success) login.Success();
            return;
        }
    } catch (const std::exception& error) {
        // The try block also covers Admit and the Success callback, so an error can come when this
        // connection already serves the game; closing it then would cut off the running session.
        if (con != GameCore.ServerConnection) con->Close();
        const std::string reason = std::string("net error ") + error.what();
        Log::Info(Log::Excerpt(reason));
        login.Record("net error", "error === " + Log::Excerpt(error.what()));
        return login.Fail(reason);
    }
    const std::string& code = *admission.Refusal;
    con->Close();
    // Stored before Fail, so the callback can already read the code.
    LastRefusal = code;
    login.Fail(code);
    TranslateServerCode::ShowCode(code);
    Log::Info("sys error " + Log::Excerpt(code));
    login.Record("sys error", "reason === " + Log::Excerpt(code));
}

// Reads in the order of the wire: a flag for acceptance, then either the refusal code or the
// welcome, a flag for a save and the save itself. A reply of false and a code thus yields just a
// Refusal. The checks come after reading and throw, which the caller handles like a broken reply.
AccountManager::Admission AccountManager::ReadAdmission(const Login& login, IReadableBuffer& reply) const {
    if (!reply.ReadBool()) return {.Refusal = reply.ReadStringOrEmpty()};
    Admission admission{.Welcome = AccountRequests::ReadWelcome(reply)};
    if (reply.ReadBool()) admission.CloudSave = AccountRequests::ReadCloudSave(reply);

    // The ID names the save folder; one that cannot is as broken as a reply cut short.
    FC::Assert(FakeSessionContainer::CanNameFolder(admission.Welcome.User->AcountId),
               "the account's ID cannot name a save folder");
    // True only when reconnecting to the account that is still held; after a log-out there is no
    // ID to match, and the second check does not apply.
    const bool resumes = login.Type == LoginType::ReOnline && login.ID == AccountID();
    FC::Assert(!resumes || admission.Welcome.User->AcountId == login.ID, "a reconnection led to another account");
    return admission;
}

void AccountManager::Admit(const Admission& admission, const ConnectionPtr& con) {
    const auto& [reason, serverTime, user] = admission.Welcome;
    // Log-out already dropped the last account's copy; a reply without one keeps what this account had.
    const bool anotherAccount = UserInfo && user->AcountId != UserInfo->AcountId;
    // Without a save, a change of account stores null here, so the new account does not inherit
    // the old one's copy. This must come before UserInfo is replaced, as the comparison above
    // needs the old one.
    if (admission.CloudSave || anotherAccount) GamedataManger::Instance().Romote = admission.CloudSave;
    GameDriver::Instance().LoginSuccess(serverTime, con);
    UserInfo = user;
    PlayerAniAddictionLogicMgr::Instance().AddAniSystem(reason);
    TranslateServerCode::ShowCode(LoginCode::LoginSuccess);
}

// Certification

bool AccountManager::SendNameCertificate(const std::string& name, const std::string& idcard, OnVerdict reqSuccess,
                                         Action reqFail, int cheatAge) {
    // False means that another request is under way and that neither callback will run. The other
    // paths return true, even when reqFail has been called at once for want of a connection or an
    // account.
    if (connecting) return false;
    const auto fail = [reqFail = std::move(reqFail)] {
        if (reqFail) reqFail();
    };
    if (!GameCore.ServerConnection || !UserInfo) {
        fail();
        return true;
    }
    SetConnecting(true);
    AccountRequests::Ask(
        *GameCore.ServerConnection, "ReqNameCertificate",
        [&](IWriteableBuffer& writer) {
            AccountRequests::WriteCertificate(writer, UserInfo->AcountId, cheatAge, name, idcard);
        },
        [this, reqSuccess = std::move(reqSuccess), fail](IReadableBuffer& reply) {
            const auto verdict = ApplyCertificateReply(reply);
            // No verdict counts as a failure, but a rejected certificate is a verdict: reqSuccess
            // then receives false and the server's code.
            if (!verdict) return fail();
            if (reqSuccess) reqSuccess(verdict->first, verdict->second);
        },
        [this, fail] {
            SetConnecting(false);
            fail();
        });
    SetConnecting(false);
    return true;
}

// Returns whether the user is certified, with the server's code. An error reply with code X gives
// (false, X), an error without a code gives nothing, and a success gives (true, empty). A broken
// reply or one for another account also gives nothing; the try around the whole body turns
// exceptions into that result.
std::optional<std::pair<bool, std::string>> AccountManager::ApplyCertificateReply(IReadableBuffer& reply) try {
    if (const bool answered = reply.ReadBool(); !answered) {
        const std::string code = reply.ReadStringOrEmpty();
        return code.empty() ? std::nullopt : std::optional(std::pair(false, code));
    }
    const bool certified = reply.ReadBool();
    std::string code;
    if (certified) {
        const auto user = AccountRequests::ReadUser(reply);
        // Read before Refresh, so a reply that breaks off here has not yet changed the account.
        const auto reason = reply.ReadBool() ? reply.ReadString() : std::nullopt;
        if (!Refresh(user)) return std::nullopt;
        PlayerAniAddictionLogicMgr::Instance().AddAniSystem(reason);
    } else {
        code = reply.ReadStringOrEmpty();
    }
    SetConnecting(false);
    return std::pair(certified, code);
} catch (const std::exception& error) {
    Log::Warning(std::string("broken certification reply: ") + error.what());
    return std::nullopt;
}

// Logging out

void AccountManager::ExitAccount(Action afterExit) {
    ExitAccountLogic([afterExit = std::move(afterExit)] {
        // The stage is reached through the battle view, so it is closed before the views are. The
        // login screen opens after CloseAllUI, so that it is not among the views being closed.
        if (const UIBattleStage* hud = UIBattleStage::Find(); hud && hud->Stage) hud->Stage->CloseStage();
        UIViewManager::Ins().CloseAllUI();
        UIPlayerLogin::Open().EnterStartingUI(true);
        if (afterExit) afterExit();
    });
}

void AccountManager::ExitAccountLogic(Action end) {
    if (!GameCore.ServerConnection || !UserInfo) return;
    AccountRequests::Ask(
        *GameCore.ServerConnection, "UnLogin", [&](IWriteableBuffer& writer) { writer.Write(UserInfo->AcountId); },
        [this, end](IReadableBuffer& reply) {
            try {
                // A refusal or a broken reply is only logged: the account is forgotten on this
                // device either way.
                if (!reply.ReadBool())
                    Log::Error("error on exitaccount code = " + Log::Excerpt(reply.ReadStringOrEmpty()));
            } catch (const std::exception& error) {
                Log::Warning(std::string("broken log-out reply: ") + error.what());
            }
            // Runs before `end`, so the callback finds the account already gone.
            ForgetAccount();
            SetConnecting(false);
            if (end) end();
        },
        [this, end] {
            if (end) end();
            SetConnecting(false);
        });
    SetConnecting(true);
}

void AccountManager::ForgetAccount() {
    UserInfo = nullptr;
    GamedataManger::Instance().Romote = nullptr;
    PlayerAniAddictionLogicMgr::Instance().SetState(PlayerAccountState::UnLogin);
    // The shared pointer is emptied before Close, so code set off by the closing finds no server
    // connection. With none open, there is nothing to close.
    if (const ConnectionPtr con = std::exchange(GameCore.ServerConnection, nullptr)) con->Close();
    GameCore.Get<HeartbeatManger>()->ResetNetStatue();
}

} // namespace Quorin

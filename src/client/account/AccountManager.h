#pragma once

#include <optional>

#include "client/account/GameManager.h"
#include "framework/SingleInstance.h"
#include "framework/account/AccountProtocol.h"

namespace Quorin {

class UserInfo;

/// Logs in to the account server and out again, and holds the account. Every callback may be empty.
class AccountManager final : public GameManager, public SingleInstance<AccountManager> {
public:
    using OnRefusal = std::function<void(const std::string& reason)>;
    using OnVerdict = std::function<void(bool certified, const std::string& code)>;

    using GameManager::GameManager;

    /// Null while nobody is logged in.
    std::shared_ptr<Quorin::UserInfo> UserInfo;
    /// The code with which the server refused the last login; none when it ended otherwise.
    std::optional<std::string> LastRefusal;

    static const std::string& RemoteServer();
    static int srvPort();

    std::optional<std::string> AccountID() const;
    bool NeedLogIn() const { return !UserInfo; }
    void OpenLogInView() const;

    /// While a login or a log-out is in flight. The wait mask follows it.
    bool Connecting() const { return connecting; }
    void SetConnecting(bool value);

    /// Over a new connection. It tells the player how it went.
    void ReqLogin(LoginType loginType, const std::string& id, const std::optional<std::string>& psd,
                  Action success = {}, OnRefusal fail = {});
    /// False, and neither callback runs, while `Connecting`.
    bool SendNameCertificate(const std::string& name, const std::string& idcard, OnVerdict reqSuccess, Action reqFail,
                             int cheatAge = -1);
    /// Logs out, and returns to the start screen.
    void ExitAccount(Action afterExit = {});
    /// Does nothing while nobody is logged in.
    void ExitAccountLogic(Action end);

    /// Takes the server's newer copy of the account. That of any other account is refused, since the game in play
    /// would go on in the other's save folder.
    bool Refresh(std::shared_ptr<Quorin::UserInfo> user);

private:
    struct Login;
    struct Admission;

    void SendLogin(const Login& login, const ConnectionPtr& con);
    void OnLoginReply(const Login& login, const ConnectionPtr& con, IReadableBuffer& reply);
    Admission ReadAdmission(const Login& login, IReadableBuffer& reply) const;
    void Admit(const Admission& admission, const ConnectionPtr& con);
    void OnUnreachable(const Login& login, const std::string& reason);
    /// None when the server gave no verdict.
    std::optional<std::pair<bool, std::string>> ApplyCertificateReply(IReadableBuffer& reply);
    void ForgetAccount();

    bool connecting = false;
};

} // namespace Quorin

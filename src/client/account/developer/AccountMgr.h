#pragma once

#include "client/shell/views/NetworkedView.h"
#include "data/rows/DisplayRows.h"

namespace Quorin {

class UserInfo;

/// For developers: registers every account of `ClientConfig::CAcountDic` on a test server, certifies it, and gives it a
/// cloud save. It reports to the log.
class AccountMgr final : public NetworkedView {
public:
    using WithUser = std::function<void(const std::shared_ptr<UserInfo>&)>;

    std::string RemoteServer;
    int Port = 4210;
    /// The rows finished.
    int creatSum = 0;

    void Go();
    /// Does one row, and goes on to the next.
    void CC(const CAccountData& row);
    /// Registers the account.
    void CA(const CAccountData& row, WithUser next);
    /// `next` receives `user`, or null if the server refuses.
    void SendNameCertificate(const CAccountData& row, std::shared_ptr<UserInfo> user, WithUser next, int cheatAge);
    void UpLoadcloaddata(const CAccountData& row, const std::string& accountID, Action next);
    static std::shared_ptr<Player> CreatPlayerData(const std::string& uid, const CAccountData& row);

private:
    void StartRow(int index);
};

} // namespace Quorin

/*
 * Works through the configured accounts one after another: each is registered, certified if its
 * row asks for that, given a new save in the cloud, and followed by the next row. A step receives
 * the next one as a callback, so the order lies in how the callbacks are nested and not in a loop.
 * Registration stores its connection in GameCore, and the row's later requests go through it. A
 * refused certification skips the upload and moves on, but a failed connection or a refused
 * registration calls nothing further, and the run stops there.
 */
#include "client/account/developer/AccountMgr.h"

#include "client/account/AccountRequests.h"
#include "client/account/views/NetView.h"
#include "client/shell/app/GameCore.h"
#include "data/ClientConfig.h"
#include "framework/Log.h"
#include "framework/account/UserInfo.h"
#include "framework/net/NetCore.h"
#include "progression/profile/GamePlayerInfos.h"

namespace Quorin {

void AccountMgr::Go() {
    StartRow(0);
}

void AccountMgr::StartRow(int index) {
    const auto rows = ClientConfig::Instance().CAcountDic.Values();
    if (index < std::ssize(rows)) CC(rows[index]);
}

void AccountMgr::CC(const CAccountData& row) {
    // creatSum is raised first and then serves as the next index: from 0 it goes to 1, and row 1
    // starts.
    const Action finish = WhileAlive([this] { StartRow(++creatSum); });
    const WithUser upload = WhileAlive([this, row, finish](const std::shared_ptr<UserInfo>& user) {
        if (user) return UpLoadcloaddata(row, user->AcountId, finish);
        Log::Info(row.id + " was not certified, and gets no cloud save");
        finish();
    });
    CA(row, WhileAlive([this, row, upload](const std::shared_ptr<UserInfo>& user) {
           // Rows with a namece of 0 or less go straight to the upload, with the user that
           // registration returned.
           row.namece > 0 ? SendNameCertificate(row, user, upload, row.age) : upload(user);
       }));
}

void AccountMgr::CA(const CAccountData& row, WithUser next) {
    const auto connected = [row, next](const ConnectionPtr& con, const FailureReason&) {
        if (!con) return Log::Info("链接失败");
        AccountRequests::Ask(
            *con, "ReqLogin",
            [&](IWriteableBuffer& writer) { AccountRequests::WriteLogin(writer, LoginType::Regist, row.id, row.psd); },
            [con, next](IReadableBuffer& reply) {
                // Stored before next runs, because certification and upload take their connection
                // from here.
                GameCore::Instance().ServerConnection = con;
                if (reply.ReadBool()) next(AccountRequests::ReadWelcome(reply).User);
            },
            {});
    };
    GameCore::Instance().Get<NetCore>()->Connect2Peer(RemoteServer, Port, AddressFamily::InterNetwork, connected);
}

void AccountMgr::SendNameCertificate(const CAccountData& row, std::shared_ptr<UserInfo> user, WithUser next,
                                     int cheatAge) {
    AccountRequests::Ask(
        *GameCore::Instance().ServerConnection, "ReqNameCertificate",
        [&](IWriteableBuffer& writer) { AccountRequests::WriteCertificate(writer, row.id, cheatAge, "", ""); },
        [user, next](IReadableBuffer& reply) {
            if (!reply.ReadBool()) return;
            const bool certified = reply.ReadBool();
            // What follows the two flags depends on the second: a user record if certified,
            // otherwise a string.
            Log::Info((certified ? AccountRequests::ReadUser(reply)->AcountId : reply.ReadStringOrEmpty()) +
                      "实名认证失成功");
            next(certified ? user : nullptr);
        },
        {});
}

void AccountMgr::UpLoadcloaddata(const CAccountData& row, const std::string& accountID, Action next) {
    const auto slots = std::make_shared<GamePlayerInfos>();
    slots->PlayerDatas.Add(accountID, CreatPlayerData(accountID, row));
    NetView::Open(CanvasType::Net).ShowNetWait(true);
    AccountRequests::Ask(
        *GameCore::Instance().ServerConnection, "ReqUploadCloudData",
        [&](IWriteableBuffer& writer) { AccountRequests::WriteUpload(writer, accountID, slots); },
        [accountID, next](IReadableBuffer& reply) {
            Log::Info(accountID + (reply.ReadBool() ? "上传存档成功" : "上传存档失败"));
            // Called whatever the server answered, so a refused upload does not hold up the
            // remaining rows.
            next();
        },
        [accountID] { Log::Info(accountID + "上传存档失败"); });
}

std::shared_ptr<Player> AccountMgr::CreatPlayerData(const std::string& uid, const CAccountData&) {
    return Player::CreatePlayer(uid, false);
}

} // namespace Quorin

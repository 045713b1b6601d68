/*
 * Copies the save slots to the account server and back. An upload reads the local slots into
 * `Loacal` and then sends them; a download fills `Romote`, which `OverrideLocalGamedada` then puts
 * in place of the local slots. Both ways go through `Transfer`, which shows the wait mask and
 * reports the outcome as a `LoginCode`.
 */
#include "client/account/GamedataManger.h"

#include "client/account/AccountManager.h"
#include "client/account/AccountRequests.h"
#include "client/account/TranslateServerCode.h"
#include "client/account/views/NetView.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/views/UIExt.h"
#include "framework/Log.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

// An empty action is skipped, but the message for the code is shown either way.
void Finish(const Action& action, const std::string& code) {
    if (action) action();
    TranslateServerCode::ShowCode(code);
}

} // namespace

void GamedataManger::UpLoadData(Action success, Action fail) {
    PlayerRequests::LoadLocalData([this, success, fail](const Reply<std::shared_ptr<GamePlayerInfos>>& local) {
        if (!local) return UIExt::ShowRefusal(local.Reason, UIExt::Quietly);
        Loacal = local.Value;
        UpLodaData([success, fail](const std::string& code) {
            // `Transfer` gives `NetOvertime` also when nobody is logged in, and then there is no
            // account to try again with.
            if (code == LoginCode::NetOvertime && !AccountManager::Instance().NeedLogIn())
                NetView::Open().ShowReTry(true);
            Finish(code == LoginCode::UpDataSuccess ? success : fail, code);
        });
    });
}

void GamedataManger::UpLodaData(OnResult result) {
    // The reply is a single bool, so `ReadBool` itself serves as the reader.
    Transfer(
        "ReqUploadCloudData",
        [this](IWriteableBuffer& writer, const std::string& id) { AccountRequests::WriteUpload(writer, id, Loacal); },
        &IReadableBuffer::ReadBool, LoginCode::UpDataSuccess, LoginCode::UpDataFaild, std::move(result));
}

void GamedataManger::DownLoadData(Action success, Action fail) {
    DownLoadData([success, fail](const std::string& code) {
        Finish(code == LoginCode::DowndataSuccess ? success : fail, code);
    });
}

void GamedataManger::DownLoadData(OnResult result) {
    Transfer(
        "ReqDownloadCloudData", [](IWriteableBuffer& writer, const std::string& id) { writer.Write(id); },
        [this](IReadableBuffer& reply) {
            if (!reply.ReadBool()) return false;
            // Assigned only once the whole save has been read, so a broken reply leaves the
            // earlier `Romote` in place.
            Romote = AccountRequests::ReadCloudSave(reply);
            return true;
        },
        LoginCode::DowndataSuccess, LoginCode::DowndataFaild, std::move(result));
}

void GamedataManger::Transfer(std::string_view op,
                              const std::function<void(IWriteableBuffer&, const std::string&)>& write,
                              std::function<bool(IReadableBuffer&)> read, const char* successCode,
                              const char* failureCode, OnResult result) {
    const auto id = AccountManager::Instance().AccountID();
    if (!id || !GameCore.ServerConnection) {
        // The mask is not up yet, so this calls `result` directly and not through `finish`, which
        // would take it down.
        if (result) result(LoginCode::NetOvertime);
        return;
    }
    // Copied into both callbacks below, so that a reply and an expiry alike take the mask down
    // before `result` runs.
    const auto finish = [result = std::move(result)](const char* code) {
        NetView::Open(CanvasType::Net).ShowNetWait(false);
        if (result) result(code);
    };
    NetView::Open(CanvasType::Net).ShowNetWait(true);
    // The writer may capture by reference because `Ask` runs it at once. The reply callback runs
    // later and so holds copies; the two codes are bare pointers and must point to lasting
    // strings.
    AccountRequests::Ask(
        *GameCore.ServerConnection, op, [&](IWriteableBuffer& writer) { write(writer, *id); },
        [=](IReadableBuffer& reply) {
            bool worked = false;
            // A reader throws on a broken reply. Caught here, it counts as a failure, and `finish`
            // still runs; otherwise the mask would stay up.
            try {
                worked = read(reply);
            } catch (const std::exception& error) {
                Log::Warning(std::string("broken cloud reply: ") + error.what());
            }
            finish(worked ? successCode : failureCode);
        },
        [finish] { finish(LoginCode::NetOvertime); });
}

void GamedataManger::OverrideLocalGamedada(Action success, Action fail) {
    PlayerRequests::OverrideLocalData(Romote, [success, fail](const Reply<>& reply) {
        // Success shows no message here; a refusal is shown after `fail` has run.
        if (const Action& action = reply ? success : fail) action();
        if (!reply) UIExt::ShowRefusal(reply.Reason, "override gamedata fail");
    });
}

} // namespace Quorin

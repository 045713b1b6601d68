/*
 * Sends a heartbeat at intervals and counts the failed tries. An expired heartbeat starts the
 * retries through `NetView`; a true reply clears `retryTimes` and `onTry`. Once the count reaches
 * `MaxRetryTimes`, the timer opens the player's retry view in place of sending.
 */
#include "client/account/HeartbeatManger.h"

#include "client/account/views/NetView.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "framework/Log.h"
#include "framework/account/AccountProtocol.h"
#include "framework/net/Port.h"
#include "framework/net/ServerConnectionExt.h"

namespace Quorin {

void HeartbeatManger::Init() {
    RequiredCom<ServerPort>().OnRequest("ServerHeartMsg", Port::DeferredHandler(GetHeartMsg));
    Component::Init();
}

void HeartbeatManger::OnTimeElapsed(int te) {
    lastCount += te;
    if (lastCount < BroadCastTween) return;
    // The surplus is dropped: 9,990 plus a frame of 20 sends at 10,010 and starts again from 0,
    // not from 10.
    lastCount = 0;
    retryTimes >= MaxRetryTimes ? ShowNetRetry() : SentHeartMsg();
}

bool HeartbeatManger::Stop() const {
    return !GameCore::Instance().ServerConnection || GameDriver::Instance().OnffLineReason == LoginCode::PlayerExit;
}

void HeartbeatManger::SentHeartMsg() {
    if (Stop()) return;
    // `Stop` has just ruled out a null connection.
    Connection& con = *GameCore::Instance().ServerConnection;
    const FrameWriter writer = ServerConnectionExt::Request2Srv(
        con, "ClientHeartMsg",
        [this](IReadableBuffer& reply) {
            if (reply.ReadBool()) ResetNetStatue();
        },
        [this](bool) {
            // While a chain of retries is under way, another expiry must not start a second one.
            if (!onTry) RetryOline();
            Log::Info("超时");
        });
    writer->Write(true);
    con.End(writer);
}

void HeartbeatManger::RetryOline() {
    if (Stop()) return;
    onTry = true;
    Log::Info(fmt::format("try online {}", ++retryTimes));
    // Counts 1 to 4 open the view, whose callback comes back here. Count 5 opens nothing, and the
    // next due heartbeat calls `ShowNetRetry`.
    if (retryTimes < MaxRetryTimes) NetView::Open().ShowReTry(true, std::nullopt, {}, [this] { RetryOline(); });
}

void HeartbeatManger::ShowNetRetry() {
    NetView::Open().ShowReTry(
        false, std::nullopt, [this] { ResetNetStatue(); },
        [this] {
            ResetNetStatue();
            ShowNetRetry();
        });
}

void HeartbeatManger::ResetNetStatue() {
    retryTimes = 0;
    onTry = false;
}

void HeartbeatManger::GetHeartMsg(const ConnectionPtr&, IReadableBuffer& data, IWriteableBuffer& reply,
                                  std::function<void()> end) {
    // `end` runs even when no answer is written.
    if (data.ReadBool()) reply.Write(true);
    end();
}

} // namespace Quorin

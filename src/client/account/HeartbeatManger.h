#pragma once

#include "framework/components/Component.h"
#include "framework/net/Connection.h"

namespace Quorin {

/// Asks the account server whether it is still there. If not, it logs in again, and at last turns to the player.
class HeartbeatManger final : public Component, public IFrameDrived {
public:
    /// Milliseconds between heartbeats.
    static constexpr int BroadCastTween = 10'000;
    /// The last of them sends no login.
    static constexpr int MaxRetryTimes = 5;

    void Init() override;
    void OnTimeElapsed(int te) override;

    void SentHeartMsg();
    /// Whether there is no connection to keep.
    bool Stop() const;
    void RetryOline();
    void ShowNetRetry();
    void ResetNetStatue();

private:
    static void GetHeartMsg(const ConnectionPtr& connection, IReadableBuffer& data, IWriteableBuffer& reply,
                            std::function<void()> end);

    int lastCount = 0;
    int retryTimes = 0;
    bool onTry = false;
};

} // namespace Quorin

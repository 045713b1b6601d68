#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/messages/BattleMessages.h"
#include "battle/messages/BattleReplay.h"
#include "framework/OrderedMap.h"
#include "framework/routines/Routine.h"

namespace Quorin {

/// The one way in which the player's operations reach a battle: it queues and records them, and hands them on.
class BattleMessageLooper final : public IBtMsgProvider, public IBtMsgSender {
public:
    /// How many messages have been taken from the queue.
    int SeqNo = 0;
    Quorin::BattleReplay BattleReplay;
    /// Set by the loop's first step. Clearing it ends the loop after the message in hand.
    bool Running = false;

    void OnMsg(std::string_view op, Handler handler) override;
    void Send(int team, std::string_view op, const Writer& writer) override;
    void SendRaw(Bytes msg);
    Quorin::BattleReplay& Replay() override { return BattleReplay; }

    /// Forgets the queue and the handlers, but not the replay.
    void Clear();

    /// Each step empties the queue, including what handlers send meanwhile. A handler that throws ends the loop. The
    /// looper must outlive the routine.
    Routine Loop();

    /// What an undo plays again: all but the newest operation and the sorting after it, then "TimeBackEnd". The end
    /// of the deployment is never taken back.
    static std::vector<Bytes> FilterReplayMsgs(std::vector<Bytes> msgs);

private:
    void Dispatch(const Bytes& msg);

    std::deque<Bytes> msgs;
    OrderedMap<std::string, Handler> hs;
};

} // namespace Quorin

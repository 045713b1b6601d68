#pragma once

#include <memory>
#include <optional>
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
    void OnOtherMsgs(Fallback handler) override;
    void Refuse(std::string_view reason) override;
    /// A command given now.
    void Send(int team, std::string_view op, const Writer& writer) override;
    /// An operation of a record: of a replay, or of the battle itself when it is undone.
    void SendRaw(Bytes msg);
    Quorin::BattleReplay& Replay() override { return BattleReplay; }

    BattleMessageLooper() = default;
    BattleMessageLooper(const BattleMessageLooper&) = delete;
    BattleMessageLooper& operator=(const BattleMessageLooper&) = delete;
    /// Recycles the memory of the record's messages.
    ~BattleMessageLooper();

    /// Forgets the queue and the handlers, but not the replay.
    void Clear();

    /// Each step empties the queue, including what handlers send meanwhile. A handler that throws ends the loop. The
    /// looper must outlive the routine.
    Routine Loop();

    /// What an undo plays again: all but the newest operation and the sorting after it, then "TimeBackEnd". The end
    /// of the deployment is never taken back.
    static std::vector<Bytes> FilterReplayMsgs(std::vector<Bytes> msgs);
    /// How many of the recorded messages, from the first, an undo plays again.
    static std::size_t KeptLength(const std::vector<Bytes>& msgs);

private:
    struct Queued {
        /// Empty once the record holds the message, which is then read where the record keeps it.
        Bytes Message;
        /// Its place in the replay's messages, if it is recorded.
        std::optional<std::size_t> Recorded;
        bool FromRecord = false;
    };

    void Queue(Bytes msg, bool fromRecord, bool records);
    void Dispatch(Queued& msg);
    const Bytes& MessageOf(const Queued& msg) const;

    /// From `head` on, what is still to be dispatched; emptied whenever all of it has been, so that its room is kept.
    std::vector<Queued> msgs;
    std::size_t head = 0;
    /// The message in hand.
    Queued* dispatching = nullptr;
    /// Shared, so that the one in hand lives on when it replaces itself, and is not copied for each message.
    OrderedMap<std::string, std::shared_ptr<const Handler>> hs;
    Fallback fallback;
};

} // namespace Quorin

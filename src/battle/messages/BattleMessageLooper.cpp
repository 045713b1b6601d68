#include "battle/messages/BattleMessageLooper.h"

#include <fmt/format.h>

#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/Utf8.h"
#include "framework/bytes/ByteReader.h"

namespace Quorin {

void BattleMessageLooper::OnMsg(std::string_view op, Handler handler) {
    hs.Set(std::string(op), std::make_shared<const Handler>(std::move(handler)));
}

void BattleMessageLooper::OnOtherMsgs(Fallback handler) {
    fallback = std::move(handler);
}

void BattleMessageLooper::Refuse(std::string_view reason) {
    FC::Assert(dispatching != nullptr, "no message is being handled");
    const std::string op = BattleMessageOp(MessageOf(*dispatching));
    const std::optional<std::size_t> recorded = dispatching->Recorded;
    FC::Assert(!dispatching->FromRecord, [&] {
        return fmt::format("the record is broken: its operation {} ({}) is refused: {}",
                           recorded ? std::to_string(*recorded) : "?", op, reason);
    });
    Log::Error(fmt::format("the command {} is refused: {}", op, reason));
    if (!recorded) return;
    // Replayed, a refused command would be refused again; so it is no part of the battle.
    auto& record = BattleReplay.Messages;
    // The message is still being read: it moves back to the queue's entry, its bytes where they are.
    dispatching->Message = std::move(record[*recorded]);
    dispatching->Recorded.reset();
    record.erase(record.begin() + static_cast<std::ptrdiff_t>(*recorded));
    for (auto queued = msgs.begin() + static_cast<std::ptrdiff_t>(head); queued != msgs.end(); ++queued) {
        if (queued->Recorded && *queued->Recorded > *recorded) --*queued->Recorded;
    }
}

void BattleMessageLooper::Send(int team, std::string_view op, const Writer& writer) {
    // Whether the record keeps it follows from the name, which need not be read back.
    Queue(WriteBattleMessage(team, op, writer), false, BattleReplay::RecordsOp(op));
}

void BattleMessageLooper::SendRaw(Bytes msg) {
    const bool records = BattleReplay::Records(msg);
    Queue(std::move(msg), true, records);
}

void BattleMessageLooper::Queue(Bytes msg, bool fromRecord, bool records) {
    if (!records) {
        msgs.push_back({std::move(msg), std::nullopt, fromRecord});
        return;
    }
    // Not copied: the record keeps the message, and it is read there. Moving a message keeps its bytes where they
    // are, so a reader stays valid however the record grows.
    const std::size_t recorded = BattleReplay.Messages.size();
    BattleReplay.Messages.push_back(std::move(msg));
    msgs.push_back({Bytes(), recorded, fromRecord});
}

const Bytes& BattleMessageLooper::MessageOf(const Queued& msg) const {
    return msg.Recorded ? BattleReplay.Messages[*msg.Recorded] : msg.Message;
}

BattleMessageLooper::~BattleMessageLooper() {
    for (Bytes& message : BattleReplay.Messages) RecycleBattleMessage(std::move(message));
    for (Queued& queued : msgs) RecycleBattleMessage(std::move(queued.Message));
}

void BattleMessageLooper::Clear() {
    msgs.clear();
    head = 0;
    hs.Clear();
    fallback = nullptr;
    SeqNo = 0;
}

Routine BattleMessageLooper::Loop() {
    Running = true;
    while (Running) {
        if (head == msgs.size()) {
            msgs.clear();
            head = 0;
            co_yield NextTick;
            continue;
        }
        // Taken out, since handlers may queue more and so move the entries.
        Queued msg = std::move(msgs[head++]);
        Dispatch(msg);
        // Held here only if the record does not keep it.
        RecycleBattleMessage(std::move(msg.Message));
    }
}

void BattleMessageLooper::Dispatch(Queued& msg) {
    ++SeqNo;
    const Bytes& bytes = MessageOf(msg);
    if (OnMsgIn) OnMsgIn(SeqNo, bytes);

    ByteReader reader(bytes);
    // Read where it lies: the message outlives its handling. A name that is not plain ASCII, which no operation has,
    // is repaired as reading it would.
    std::string_view op = reader.ReadStringInPlace().value_or("");
    const std::string repaired = Utf8::IsAscii(op) ? std::string() : Utf8::Repaired(op);
    if (!repaired.empty()) op = repaired;
    const int team = reader.ReadInt();
    // Held, since a handler may replace itself; the fallback is copied for the same reason (it holds no more than a
    // pointer or two, so the copy allocates nothing).
    const std::shared_ptr<const Handler> handler = hs.Empty() ? nullptr : hs.GetOr(op, nullptr);
    const Fallback other = handler && *handler ? nullptr : fallback;
    FC::Assert((handler && *handler) || other, [&] { return "no handler for message: " + std::string(op); });
    // A handler may send messages of its own, which do not move this one.
    Queued* const outer = std::exchange(dispatching, &msg);
    bool handled = true;
    try {
        if (other) {
            handled = other(op, team, reader);
        } else {
            (*handler)(team, reader);
        }
    } catch (...) {
        dispatching = outer;
        throw;
    }
    dispatching = outer;
    FC::Assert(handled, [&] { return "no handler for message: " + std::string(op); });
}

std::vector<Bytes> BattleMessageLooper::FilterReplayMsgs(std::vector<Bytes> msgs) {
    msgs.resize(KeptLength(msgs));
    msgs.push_back(WriteBattleMessage(Teams::Player, BattleOp::TimeBackEnd));
    return msgs;
}

std::size_t BattleMessageLooper::KeptLength(const std::vector<Bytes>& msgs) {
    std::size_t kept = msgs.size();
    while (kept > 0) {
        const Bytes& last = msgs[kept - 1];
        if (IsBattleOp(last, BattleOp::PlayerPrepared)) break;
        --kept;
        if (!IsBattleOp(last, BattleOp::SortingBattleCards) && !IsBattleOp(last, BattleOp::TimeBackEnd)) break;
    }
    return kept;
}

} // namespace Quorin

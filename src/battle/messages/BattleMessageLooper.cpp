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
    const std::string op = BattleMessageOp(dispatching->Message);
    const std::optional<std::size_t> recorded = dispatching->Recorded;
    FC::Assert(!dispatching->FromRecord, [&] {
        return fmt::format("the record is broken: its operation {} ({}) is refused: {}",
                           recorded ? std::to_string(*recorded) : "?", op, reason);
    });
    Log::Error(fmt::format("the command {} is refused: {}", op, reason));
    if (!recorded) return;
    // Replayed, a refused command would be refused again; so it is no part of the battle.
    auto& record = BattleReplay.Messages;
    record.erase(record.begin() + static_cast<std::ptrdiff_t>(*recorded));
    for (Queued& queued : msgs) {
        if (queued.Recorded && *queued.Recorded > *recorded) --*queued.Recorded;
    }
}

void BattleMessageLooper::Send(int team, std::string_view op, const Writer& writer) {
    Queue(WriteBattleMessage(team, op, writer), false);
}

void BattleMessageLooper::SendRaw(Bytes msg) {
    Queue(std::move(msg), true);
}

void BattleMessageLooper::Queue(Bytes msg, bool fromRecord) {
    const std::size_t before = BattleReplay.Messages.size();
    BattleReplay.AddMessage(msg);
    std::optional<std::size_t> recorded;
    if (BattleReplay.Messages.size() > before) recorded = before;
    msgs.push_back({std::move(msg), recorded, fromRecord});
}

void BattleMessageLooper::Clear() {
    msgs.clear();
    hs.Clear();
    fallback = nullptr;
    SeqNo = 0;
}

Routine BattleMessageLooper::Loop() {
    Running = true;
    while (Running) {
        if (msgs.empty()) {
            co_yield NextTick;
            continue;
        }
        const Queued msg = std::move(msgs.front());
        msgs.pop_front();
        Dispatch(msg);
    }
}

void BattleMessageLooper::Dispatch(const Queued& msg) {
    ++SeqNo;
    if (OnMsgIn) OnMsgIn(SeqNo, msg.Message);

    ByteReader reader(msg.Message);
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
    const Queued* outer = std::exchange(dispatching, &msg);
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

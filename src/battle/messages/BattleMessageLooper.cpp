#include "battle/messages/BattleMessageLooper.h"

#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/bytes/RingBuffer.h"

namespace Quorin {

void BattleMessageLooper::OnMsg(std::string_view op, Handler handler) {
    hs.Set(std::string(op), std::move(handler));
}

void BattleMessageLooper::Send(int team, std::string_view op, const Writer& writer) {
    SendRaw(WriteBattleMessage(team, op, writer));
}

void BattleMessageLooper::SendRaw(Bytes msg) {
    BattleReplay.AddMessage(msg);
    msgs.push_back(std::move(msg));
}

void BattleMessageLooper::Clear() {
    msgs.clear();
    hs.Clear();
    SeqNo = 0;
}

Routine BattleMessageLooper::Loop() {
    Running = true;
    while (Running) {
        if (msgs.empty()) {
            co_yield NextTick;
            continue;
        }
        const Bytes msg = std::move(msgs.front());
        msgs.pop_front();
        Dispatch(msg);
    }
}

void BattleMessageLooper::Dispatch(const Bytes& msg) {
    ++SeqNo;
    if (OnMsgIn) OnMsgIn(SeqNo, msg);

    RingBuffer reader(msg);
    const std::string op = reader.ReadStringOrEmpty();
    const int team = reader.ReadInt();
    // A copy, since a handler may replace itself.
    const Handler handler = hs.GetOr(op, nullptr);
    FC::Assert(handler != nullptr, [&] { return "no handler for message: " + op; });
    handler(team, reader);
}

std::vector<Bytes> BattleMessageLooper::FilterReplayMsgs(std::vector<Bytes> msgs) {
    while (!msgs.empty()) {
        const std::string op = BattleMessageOp(msgs.back());
        if (op == BattleOp::PlayerPrepared) break;
        msgs.pop_back();
        if (op != BattleOp::SortingBattleCards && op != BattleOp::TimeBackEnd) break;
    }
    msgs.push_back(WriteBattleMessage(Teams::Player, BattleOp::TimeBackEnd));
    return msgs;
}

} // namespace Quorin

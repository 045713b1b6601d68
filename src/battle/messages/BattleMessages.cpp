#include "battle/messages/BattleMessages.h"

#include "framework/bytes/ByteReader.h"
#include "framework/bytes/WriteBuffer.h"

#include <vector>

namespace Quorin {

namespace {

/// Operations are small: room for one spares the storage its growing, and the message is the storage itself.
constexpr std::size_t RoomOfAnOperation = 128;
/// Enough for the record of a long battle; a larger message, which no operation writes, is not kept.
constexpr std::size_t KeptMessages = 1024;
constexpr std::size_t LargestKept = 4 * RoomOfAnOperation;

struct RecycledMessages {
    RecycledMessages() { Alive = true; }
    RecycledMessages(const RecycledMessages&) = delete;
    RecycledMessages& operator=(const RecycledMessages&) = delete;
    ~RecycledMessages() { Alive = false; }

    std::vector<Bytes> Kept;
    /// True until the thread's pool is destroyed; a message freed after that is freed at once.
    static inline thread_local bool Alive = true;
};

RecycledMessages& Recycled() {
    thread_local RecycledMessages recycled;
    return recycled;
}

} // namespace

void RecycleBattleMessage(Bytes&& message) {
    if (!RecycledMessages::Alive || message.capacity() < RoomOfAnOperation || message.capacity() > LargestKept) return;
    std::vector<Bytes>& kept = Recycled().Kept;
    if (kept.size() < KeptMessages) kept.push_back(std::move(message));
}

Bytes WriteBattleMessage(int team, std::string_view op, const IBtMsgSender::Writer& writer) {
    WriteBuffer buffer;
    std::vector<Bytes>* kept = RecycledMessages::Alive ? &Recycled().Kept : nullptr;
    if (kept && !kept->empty()) {
        buffer.ExpectBytes(RoomOfAnOperation, std::move(kept->back()));
        kept->pop_back();
    } else {
        buffer.ExpectBytes(RoomOfAnOperation);
    }
    buffer.Write(op);
    buffer.Write(team);
    if (writer) writer(buffer);
    return buffer.TakeDataBuffer();
}

bool IsBattleOp(const Bytes& message, std::string_view op) {
    ByteReader reader(message);
    // The names of operations are plain ASCII, which a name read in place equals just when the name read would.
    const std::string_view name = reader.ReadStringInPlace().value_or("");
    reader.ReadInt();
    return name == op;
}

std::string BattleMessageOp(const Bytes& message) {
    ByteReader reader(message);
    std::string op = reader.ReadStringOrEmpty();
    reader.ReadInt();
    return op;
}

} // namespace Quorin

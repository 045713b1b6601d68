#include "battle/messages/BattleMessages.h"

#include "framework/bytes/ByteReader.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

Bytes WriteBattleMessage(int team, std::string_view op, const IBtMsgSender::Writer& writer) {
    // Operations are small: room for one spares the storage its growing, and the message is the storage itself.
    constexpr std::size_t RoomOfAnOperation = 128;
    WriteBuffer buffer;
    buffer.ExpectBytes(RoomOfAnOperation);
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

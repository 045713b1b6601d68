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

std::string BattleMessageOp(const Bytes& message) {
    ByteReader reader(message);
    std::string op = reader.ReadStringOrEmpty();
    reader.ReadInt();
    return op;
}

} // namespace Quorin

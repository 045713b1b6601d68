#include "battle/messages/BattleMessages.h"

#include "framework/bytes/ByteReader.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

Bytes WriteBattleMessage(int team, std::string_view op, const IBtMsgSender::Writer& writer) {
    WriteBuffer buffer;
    buffer.Write(op);
    buffer.Write(team);
    if (writer) writer(buffer);
    return buffer.DataBuffer();
}

std::string BattleMessageOp(const Bytes& message) {
    ByteReader reader(message);
    std::string op = reader.ReadStringOrEmpty();
    reader.ReadInt();
    return op;
}

} // namespace Quorin

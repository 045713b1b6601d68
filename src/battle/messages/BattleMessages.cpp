#include "battle/messages/BattleMessages.h"

#include "framework/Utf8.h"
#include "framework/bytes/ByteOrder.h"
#include "framework/bytes/ByteReader.h"
#include "framework/bytes/Capacity.h"
#include "framework/bytes/IWriteableBuffer.h"

#include <algorithm>
#include <cstring>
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

/// Writes a message into memory of its own, with the bytes that a `WriteBuffer` would hand over: the storage is the
/// first append's size, doubled as often as it takes to hold what is written, and zeros after what is written. What
/// the memory held before is overwritten or zeroed, so none of it need be cleared first.
class MessageWriter final : public IWriteableBuffer {
public:
    explicit MessageWriter(Bytes room) : data(std::move(room)) {}

    int Available() const override { return static_cast<int>(written); }

    /// The operation's name and the team, as `Write` writes them, with the appends made here rather than through
    /// the buffer's interface: plain ASCII is written as it is, after its count.
    void WriteHead(std::string_view op, int team) {
        if (Utf8::IsAscii(op)) {
            Put(EncodeNumber(static_cast<int>(op.size()), WriteToNetOrder));
            Put({reinterpret_cast<const std::uint8_t*>(op.data()), op.size()});
        } else {
            Write(op);
        }
        Put(EncodeNumber(team, WriteToNetOrder));
    }

    Bytes Take() && {
        data.resize(storage);
        std::fill(data.begin() + static_cast<std::ptrdiff_t>(written), data.end(), std::uint8_t{0});
        return std::move(data);
    }

private:
    void Append(ByteView bytes) override { Put(bytes); }

    void Put(ByteView bytes) {
        const std::size_t end = written + bytes.size();
        if (end > storage) {
            storage = GrownCapacity(storage, end);
            if (storage > data.size()) data.resize(storage);
        }
        // Most fields are ints and counts, whose copy of a known size is made in line rather than by a call.
        if (bytes.size() == sizeof(int)) {
            std::memcpy(data.data() + written, bytes.data(), sizeof(int));
        } else if (!bytes.empty()) {
            std::memcpy(data.data() + written, bytes.data(), bytes.size());
        }
        written = end;
    }

    /// What it held before, then what is written from the start.
    Bytes data;
    std::size_t storage = 0;
    std::size_t written = 0;
};

} // namespace

void RecycleBattleMessage(Bytes&& message) {
    if (!RecycledMessages::Alive || message.capacity() < RoomOfAnOperation || message.capacity() > LargestKept) return;
    std::vector<Bytes>& kept = Recycled().Kept;
    if (kept.size() < KeptMessages) kept.push_back(std::move(message));
}

Bytes WriteBattleMessage(int team, std::string_view op, const IBtMsgSender::Writer& writer) {
    Bytes room;
    if (std::vector<Bytes>* kept = RecycledMessages::Alive ? &Recycled().Kept : nullptr; kept && !kept->empty()) {
        room = std::move(kept->back());
        kept->pop_back();
    } else {
        room.reserve(RoomOfAnOperation);
    }
    MessageWriter buffer(std::move(room));
    buffer.WriteHead(op, team);
    if (writer) writer(buffer);
    return std::move(buffer).Take();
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

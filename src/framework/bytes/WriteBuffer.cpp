#include "framework/bytes/WriteBuffer.h"

#include <cstring>
#include <utility>

#include "framework/bytes/ByteOrder.h"
#include "framework/bytes/Capacity.h"

namespace Quorin {

void WriteBuffer::Clear() {
    data = Bytes();
    storage = 0;
    wPos = 0;
}

int WriteBuffer::Reserve(int count) {
    if (count < 0) throw std::out_of_range("WriteBuffer cannot reserve a negative count");
    return Extend(count);
}

void WriteBuffer::Unreserve(int id, ByteView bytes) {
    CheckInside(id, bytes.size());
    std::ranges::copy(bytes, data.begin() + id);
}

void WriteBuffer::UnreserveInt(int id, int value) {
    Unreserve(id, EncodeNumber(value, WriteToNetOrder));
}

std::int64_t WriteBuffer::PeekLong(int offset) const {
    EncodedNumber<std::int64_t> bytes{};
    CheckInside(offset, bytes.size());
    std::copy_n(data.begin() + offset, bytes.size(), bytes.begin());
    return DecodeNumber<std::int64_t>(bytes, WriteToNetOrder);
}

void WriteBuffer::Append(ByteView bytes) {
    const int start = Extend(bytes.size());
    if (!bytes.empty()) std::memcpy(data.data() + start, bytes.data(), bytes.size());
}

int WriteBuffer::Extend(std::size_t count) {
    const std::size_t end = static_cast<std::size_t>(wPos) + count;
    if (end > storage) {
        storage = GrownCapacity(storage, end);
        if (storage > data.size()) data.resize(storage);
    }
    return std::exchange(wPos, static_cast<int>(end));
}

void WriteBuffer::CheckInside(int offset, std::size_t count) const {
    if (offset < 0 || offset + count > storage) throw std::out_of_range("WriteBuffer slot is outside the storage");
}

} // namespace Quorin

#include "framework/bytes/WriteBuffer.h"

#include <cstring>
#include <utility>

#include "framework/bytes/ByteOrder.h"
#include "framework/bytes/Capacity.h"

namespace Quorin {

void WriteBuffer::Clear() {
    data = Bytes();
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
    // Most appends fit in the storage as it is, which `Extend` would then leave as it is.
    if (bytes.size() <= data.size() - static_cast<std::size_t>(wPos)) {
        if (!bytes.empty()) std::memcpy(data.data() + wPos, bytes.data(), bytes.size());
        wPos += static_cast<int>(bytes.size());
        return;
    }
    const int start = Extend(bytes.size());
    std::ranges::copy(bytes, data.begin() + start);
}

int WriteBuffer::Extend(std::size_t count) {
    data.resize(GrownCapacity(data.size(), wPos + count));
    return std::exchange(wPos, wPos + static_cast<int>(count));
}

void WriteBuffer::CheckInside(int offset, std::size_t count) const {
    if (offset < 0 || offset + count > data.size()) throw std::out_of_range("WriteBuffer slot is outside the storage");
}

} // namespace Quorin

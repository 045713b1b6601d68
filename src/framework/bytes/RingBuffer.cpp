#include "framework/bytes/RingBuffer.h"

#include <algorithm>

#include "framework/bytes/Capacity.h"

namespace Quorin {

RingBuffer::RingBuffer(bool readFromNetOrder, bool writeToNetOrder, ByteView bytes) {
    ReadFromNetOrder = readFromNetOrder;
    WriteToNetOrder = writeToNetOrder;
    Write(bytes);
}

RingBuffer::RingBuffer(const RingBuffer& other) : IReadableBuffer(other), IWriteableBuffer(other) {
    const auto lock = other.Lock();
    data = other.data;
    rPos = other.rPos;
    available = other.available;
}

int RingBuffer::Available() const {
    const auto lock = Lock();
    return available;
}

std::size_t RingBuffer::Capacity() const {
    const auto lock = Lock();
    return data.size();
}

void RingBuffer::Skip(int count) {
    const auto lock = Lock();
    if (count == 0) return;
    if (count < 0 || count > available) throw std::runtime_error("RingBuffer skip overflow");
    rPos = IndexAt(count);
    available -= count;
}

void RingBuffer::TravelReplaceBytes4Read(int offset, int count,
                                         const std::function<std::uint8_t(std::uint8_t)>& replace) {
    if (!replace) return;
    if (offset < 0) throw std::out_of_range("RingBuffer negative offset");
    const auto lock = Lock();
    for (int i = 0; i < std::min(count, available - offset); ++i) {
        std::uint8_t& byte = data[IndexAt(offset + i)];
        byte = replace(byte);
    }
}

void RingBuffer::Clear() {
    const auto lock = Lock();
    data = Bytes();
    rPos = 0;
    available = 0;
}

void RingBuffer::CopyUnread(int offset, std::span<std::uint8_t> target) const {
    if (target.empty()) return;
    const std::size_t start = IndexAt(offset);
    const std::size_t beforeWrap = std::min(target.size(), data.size() - start);
    std::copy_n(data.data() + start, beforeWrap, target.data());
    std::copy_n(data.data(), target.size() - beforeWrap, target.data() + beforeWrap);
}

void RingBuffer::Append(ByteView bytes) {
    if (bytes.empty()) return;
    const auto lock = BeginWrite(bytes.size());
    const std::size_t start = IndexAt(available);
    const std::size_t beforeWrap = std::min(bytes.size(), data.size() - start);
    std::copy_n(bytes.data(), beforeWrap, data.data() + start);
    std::copy_n(bytes.data() + beforeWrap, bytes.size() - beforeWrap, data.data());
    available += static_cast<int>(bytes.size());
}

std::unique_lock<std::recursive_mutex> RingBuffer::BeginWrite(std::size_t size) {
    auto lock = Lock();
    if (const std::size_t capacity = GrownCapacity(data.size(), available + size); capacity > data.size()) {
        Bytes grown(capacity);
        CopyUnread(0, std::span(grown).first(available));
        data = std::move(grown);
        rPos = 0;
    }
    return lock;
}

} // namespace Quorin

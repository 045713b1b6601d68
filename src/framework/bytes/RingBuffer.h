#pragma once

#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin {

/// A growing circular store, written at one end and read at the other: the reader of a finished block as well as of a
/// stream. Each single operation is atomic, so one thread may append while another reads.
class RingBuffer final : public IReadableBuffer, public IWriteableBuffer {
public:
    RingBuffer() = default;
    explicit RingBuffer(ByteView bytes) : RingBuffer(false, false, bytes) {}
    RingBuffer(bool readFromNetOrder, bool writeToNetOrder, ByteView bytes = {});
    RingBuffer(const RingBuffer& other);
    RingBuffer& operator=(const RingBuffer&) = delete;

    int Available() const override;
    std::size_t Capacity() const;
    void Skip(int count) override;
    void TravelReplaceBytes4Read(int offset, int count,
                                 const std::function<std::uint8_t(std::uint8_t)>& replace) override;

    RingBuffer Clone() const { return *this; }
    void Clear();

private:
    void CopyUnread(int offset, std::span<std::uint8_t> target) const override;
    std::unique_lock<std::recursive_mutex> Lock() const override { return std::unique_lock(mutex); }
    void Append(ByteView bytes) override;
    std::unique_lock<std::recursive_mutex> BeginWrite(std::size_t size) override;

    /// Where in the store the byte lies that is `offset` past the read position.
    std::size_t IndexAt(int offset) const { return (rPos + offset) % data.size(); }

    mutable std::recursive_mutex mutex;
    Bytes data;
    std::size_t rPos = 0;
    int available = 0;
};

} // namespace Quorin

#pragma once

#include <algorithm>
#include <utility>

#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin {

/// A buffer in which bytes can be set aside and filled later, typically with a length that is not known yet.
class IReservableBuffer {
public:
    virtual ~IReservableBuffer() = default;

    /// Skips `count` zero bytes and returns the slot's ID.
    virtual int Reserve(int count) = 0;
    virtual void Unreserve(int id, ByteView bytes) = 0;
};

/// Collects encoded values in one growing array.
class WriteBuffer final : public IWriteableBuffer, public IReservableBuffer {
public:
    /// Set by the transport while a frame is being written here.
    bool IsUsing = true;

    WriteBuffer() = default;
    explicit WriteBuffer(bool writeToNetOrder) { WriteToNetOrder = writeToNetOrder; }

    int Available() const override { return wPos; }

    /// A copy of exactly the bytes written.
    Bytes Data() const { return {data.begin(), data.begin() + wPos}; }

    /// The storage itself: the bytes written, then zeros.
    const Bytes& DataBuffer() const {
        data.resize(storage);
        return data;
    }
    /// Hands over the storage as `DataBuffer` gives it, and leaves the buffer empty.
    Bytes TakeDataBuffer() {
        data.resize(std::exchange(storage, 0));
        wPos = 0;
        return std::exchange(data, {});
    }
    /// Sets aside room for that many bytes in all, so that writing up to them allocates once. What the storage holds,
    /// and so `DataBuffer`, does not change.
    void ExpectBytes(std::size_t count) {
        if (count > data.size()) data.resize(count);
    }
    /// The same in the memory of `room`, whatever it holds: for a buffer that nothing has been written to yet.
    void ExpectBytes(std::size_t count, Bytes room) {
        if (wPos != 0 || storage != 0) return ExpectBytes(count);
        room.assign(std::max(count, data.size()), 0);
        data = std::move(room);
    }

    void Clear();

    int Reserve(int count) override;
    void Unreserve(int id, ByteView bytes) override;
    int ReserveInt() { return Reserve(sizeof(int)); }
    void UnreserveInt(int id, int value);

    /// Reads back the long at `offset` from the start.
    std::int64_t PeekLong(int offset) const;

private:
    void Append(ByteView bytes) override;
    int Extend(std::size_t count);
    void CheckInside(int offset, std::size_t count) const;

    /// Zeros from `wPos` on. It may run past the storage, into room set aside: the storage grows within that room by
    /// its size alone, rather than by filling in zeros at every step of the growth.
    mutable Bytes data;
    /// How large the storage is: the first append's size, doubled as often as it takes to hold what is written.
    std::size_t storage = 0;
    int wPos = 0;
};

} // namespace Quorin

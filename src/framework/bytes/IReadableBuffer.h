#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/bytes/Bytes.h"

namespace Quorin {

/// Reads what `IWriteableBuffer` wrote. Reading past the end throws, and no count is trusted with an allocation.
class IReadableBuffer {
public:
    template <class T>
    using Array = std::optional<std::vector<T>>;

    /// Integers and counts are read big-endian. Floats, doubles and chars are little-endian either way.
    bool ReadFromNetOrder = false;

    virtual ~IReadableBuffer() = default;

    /// The number of unread bytes.
    virtual int Available() const = 0;
    virtual void Skip(int count) = 0;

    /// These three return false when the bytes are not there yet.
    bool PeekBool(bool& value) const;
    bool PeekInt(int& value) const { return PeekInt(0, value); }
    bool PeekInt(int offset, int& value) const;
    Bytes PeekBytes(int count) const;

    std::uint8_t ReadByte();
    Bytes ReadBytes(int count);
    bool ReadBool();
    std::int16_t ReadShort();
    int ReadInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    char16_t ReadChar();
    std::optional<std::string> ReadString();

    Array<bool> ReadBoolArr();
    Array<std::int16_t> ReadShortArr();
    Array<int> ReadIntArr();
    Array<std::int64_t> ReadLongArr();
    Array<std::uint64_t> ReadULongArr();
    Array<float> ReadFloatArr();
    Array<double> ReadDoubleArr();
    Array<char16_t> ReadCharArr();
    Array<std::optional<std::string>> ReadStringArr();

    /// For callers to whom absent and empty mean the same.
    std::string ReadStringOrEmpty();
    std::vector<int> ReadIntArrOrEmpty();
    /// The same into a list the caller keeps, emptied first, so that its room serves again.
    void ReadIntArrOrEmpty(std::vector<int>& items);
    std::vector<std::string> ReadStringArrOrEmpty();

    /// Passes up to `count` unread bytes, from `offset` on, through `replace`, in place and in order.
    virtual void TravelReplaceBytes4Read(int offset, int count,
                                         const std::function<std::uint8_t(std::uint8_t)>& replace) = 0;

protected:
    /// Fills `target` with the unread bytes from `offset` on, which the caller knows to be there.
    virtual void CopyUnread(int offset, std::span<std::uint8_t> target) const = 0;

    /// Keeps other threads out for the length of one read.
    virtual std::unique_lock<std::recursive_mutex> Lock() const = 0;

    /// A reader whose unread bytes lie in one run for one thread keeps them here, and sets `readsInPlace`: numbers
    /// are then read straight from the run rather than through the calls above, which cost more than the number.
    bool readsInPlace = false;
    const std::uint8_t* unreadBegin = nullptr;
    const std::uint8_t* unreadEnd = nullptr;

private:
    void Require(int count, const char* message) const;

    template <class T>
    T ReadNumber(bool bigEndian);

    template <class T>
    Array<T> ReadArray(T (IReadableBuffer::*readItem)());
};

} // namespace Quorin

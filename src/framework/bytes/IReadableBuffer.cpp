/*
 * Decodes numbers, strings and arrays from the unread bytes of a buffer, using `Available`,
 * `CopyUnread`, `Skip` and `Lock` to reach them. Single numbers go through `ReadNumber` and most
 * arrays through `ReadArray`, which calls a single-item read for each element. Reads consume what
 * they return, while peeks leave the position alone. Compound reads hold the lock while they call
 * other reads that lock again, so it has to be recursive.
 */
#include "framework/bytes/IReadableBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "framework/Utf8.h"
#include "framework/bytes/ByteOrder.h"

namespace Quorin {
namespace {

constexpr const char* ReadingOverflow = "RingBuffer reading overflow";
constexpr const char* PeekingOverflow = "RingBuffer peeking overflow";
constexpr const char* NegativeCount = "RingBuffer negative count";

} // namespace

void IReadableBuffer::Require(int count, const char* message) const {
    // A negative count would pass the comparison below, so it is refused first.
    if (count < 0) throw std::runtime_error(NegativeCount);
    if (count > Available()) throw std::runtime_error(message);
}

template <class T>
T IReadableBuffer::ReadNumber(bool bigEndian) {
    // This path skips the lock and the calls to `CopyUnread` and `Skip`. It holds only for a
    // buffer whose unread bytes all lie in one piece between the two pointers and which one thread
    // uses.
    if (readsInPlace) {
        if (static_cast<std::size_t>(unreadEnd - unreadBegin) < sizeof(T)) throw std::runtime_error(PeekingOverflow);
        EncodedNumber<T> bytes{};
        std::memcpy(bytes.data(), unreadBegin, sizeof(T));
        unreadBegin += sizeof(T);
        return DecodeNumber<T>(bytes, bigEndian);
    }
    const auto lock = Lock();
    Require(sizeof(T), PeekingOverflow);
    EncodedNumber<T> bytes{};
    CopyUnread(0, bytes);
    Skip(sizeof(T));
    return DecodeNumber<T>(bytes, bigEndian);
}

template <class T>
IReadableBuffer::Array<T> IReadableBuffer::ReadArray(T (IReadableBuffer::*readItem)()) {
    // Held from the count to the last item, so that another thread cannot take bytes in between.
    const auto lock = Lock();
    const int count = ReadInt();
    if (count == AbsentCount) return std::nullopt;
    if (count < 0) throw std::runtime_error(NegativeCount);

    // Never reserved beyond the bytes that are there: four hostile bytes could ask for gigabytes. A number takes its
    // own size, so room for as many as the bytes could hold is no more than those bytes.
    std::vector<T> items;
    if constexpr (std::is_arithmetic_v<T>) {
        // With a count of 1000 and 40 bytes left, an int array gets room for 10 items.
        items.reserve(std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(Available()) / sizeof(T)));
    }
    // A count larger than the data ends in the exception of `readItem`, by which time the count
    // and the earlier items are already consumed.
    for (int i = 0; i < count; ++i) items.push_back((this->*readItem)());
    return items;
}

bool IReadableBuffer::PeekBool(bool& value) const {
    const auto lock = Lock();
    // An empty buffer is no error for a peek: it returns false and leaves `value` as it was.
    if (Available() == 0) return false;
    std::uint8_t byte = 0;
    CopyUnread(0, {&byte, 1});
    value = byte != 0;
    return true;
}

bool IReadableBuffer::PeekInt(int offset, int& value) const {
    const auto lock = Lock();
    EncodedNumber<int> bytes{};
    // Subtracting the offset avoids the overflow that adding to a large one could cause. With 5
    // bytes available and an offset of 2, only 3 are left, too few for an int. `std::ssize` keeps
    // the comparison signed, so a negative remainder also counts as too few.
    if (offset < 0 || Available() - offset < std::ssize(bytes)) return false;
    CopyUnread(offset, bytes);
    value = DecodeNumber<int>(bytes, ReadFromNetOrder);
    return true;
}

Bytes IReadableBuffer::PeekBytes(int count) const {
    const auto lock = Lock();
    Require(count, PeekingOverflow);
    Bytes bytes(count);
    CopyUnread(0, bytes);
    return bytes;
}

std::uint8_t IReadableBuffer::ReadByte() {
    const auto lock = Lock();
    // `ReadNumber` alone would report an empty buffer as a peeking overflow; this check makes it a
    // reading overflow.
    Require(1, ReadingOverflow);
    return ReadNumber<std::uint8_t>(false);
}

Bytes IReadableBuffer::ReadBytes(int count) {
    const auto lock = Lock();
    Require(count, ReadingOverflow);
    // The copy comes before the skip, since skipping gives the bytes up. The outer lock keeps the
    // two steps together.
    Bytes bytes = PeekBytes(count);
    Skip(count);
    return bytes;
}

bool IReadableBuffer::ReadBool() {
    return ReadNumber<std::uint8_t>(false) != 0;
}
std::int16_t IReadableBuffer::ReadShort() {
    return ReadNumber<std::int16_t>(ReadFromNetOrder);
}
int IReadableBuffer::ReadInt() {
    return ReadNumber<int>(ReadFromNetOrder);
}
std::int64_t IReadableBuffer::ReadLong() {
    return ReadNumber<std::int64_t>(ReadFromNetOrder);
}
std::uint64_t IReadableBuffer::ReadULong() {
    return ReadNumber<std::uint64_t>(ReadFromNetOrder);
}
float IReadableBuffer::ReadFloat() {
    // `false` fixes the little-endian order: unlike the integers of several bytes, floats, doubles
    // and chars do not follow `ReadFromNetOrder`.
    return ReadNumber<float>(false);
}
double IReadableBuffer::ReadDouble() {
    return ReadNumber<double>(false);
}
char16_t IReadableBuffer::ReadChar() {
    return ReadNumber<char16_t>(false);
}

std::optional<std::string> IReadableBuffer::ReadString() {
    const auto lock = Lock();
    const int count = ReadInt();
    if (count == AbsentCount) return std::nullopt;
    // A count of 0 passes and gives an empty string, which stays distinct from the absent one
    // above. If this throws, the count has already been consumed.
    Require(count, ReadingOverflow);

    std::string text(count, '\0');
    CopyUnread(0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    Skip(count);
    // Names of operations, IDs and keys are plain ASCII, and most strings read are those.
    if (Utf8::IsAscii(text)) return text;
    // The result can be longer than `count`, as a single stray byte turns into the three bytes of
    // `Replacement`.
    return Utf8::Repaired(text);
}

auto IReadableBuffer::ReadBoolArr() -> Array<bool> {
    return ReadArray(&IReadableBuffer::ReadBool);
}
auto IReadableBuffer::ReadShortArr() -> Array<std::int16_t> {
    return ReadArray(&IReadableBuffer::ReadShort);
}
auto IReadableBuffer::ReadIntArr() -> Array<int> {
    return ReadArray(&IReadableBuffer::ReadInt);
}
auto IReadableBuffer::ReadLongArr() -> Array<std::int64_t> {
    return ReadArray(&IReadableBuffer::ReadLong);
}
auto IReadableBuffer::ReadULongArr() -> Array<std::uint64_t> {
    return ReadArray(&IReadableBuffer::ReadULong);
}
auto IReadableBuffer::ReadFloatArr() -> Array<float> {
    return ReadArray(&IReadableBuffer::ReadFloat);
}
auto IReadableBuffer::ReadDoubleArr() -> Array<double> {
    return ReadArray(&IReadableBuffer::ReadDouble);
}
auto IReadableBuffer::ReadCharArr() -> Array<char16_t> {
    return ReadArray(&IReadableBuffer::ReadChar);
}

auto IReadableBuffer::ReadStringArr() -> Array<std::optional<std::string>> {
    return ReadArray(&IReadableBuffer::ReadString);
}

std::string IReadableBuffer::ReadStringOrEmpty() {
    return ReadString().value_or("");
}
std::vector<int> IReadableBuffer::ReadIntArrOrEmpty() {
    return ReadIntArr().value_or(std::vector<int>());
}

void IReadableBuffer::ReadIntArrOrEmpty(std::vector<int>& items) {
    // Clearing keeps the vector's capacity, so a caller that passes the same one again can avoid a
    // new allocation. After an exception it holds just the items read so far.
    items.clear();
    const auto lock = Lock();
    const int count = ReadInt();
    if (count == AbsentCount) return;
    if (count < 0) throw std::runtime_error(NegativeCount);
    // As in `ReadArray`: never more room than the bytes left could fill.
    items.reserve(std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(Available()) / sizeof(int)));
    for (int i = 0; i < count; ++i) items.push_back(ReadInt());
}

std::vector<std::string> IReadableBuffer::ReadStringArrOrEmpty() {
    // Absent items become empty strings here, whereas `ReadStringArr` keeps them apart. An absent
    // array and an empty one give the same result.
    return ReadArray(&IReadableBuffer::ReadStringOrEmpty).value_or(std::vector<std::string>());
}

} // namespace Quorin

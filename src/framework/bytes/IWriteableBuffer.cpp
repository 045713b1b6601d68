#include "framework/bytes/IWriteableBuffer.h"

#include <stdexcept>

#include "framework/Utf8.h"
#include "framework/bytes/ByteOrder.h"

namespace Quorin {

void IWriteableBuffer::Write(ByteView bytes, int offset, int count) {
    if (count == 0) return;
    if (offset < 0 || count < 0 || count > std::ssize(bytes) - offset) {
        throw std::out_of_range("the run to write lies outside its array");
    }
    Append(bytes.subspan(offset, count));
}

void IWriteableBuffer::Write(std::uint8_t value) {
    Append({&value, 1});
}
void IWriteableBuffer::Write(bool value) {
    Write(static_cast<std::uint8_t>(value));
}
void IWriteableBuffer::Write(std::int16_t value) {
    Append(EncodeNumber(value, WriteToNetOrder));
}
void IWriteableBuffer::Write(int value) {
    Append(EncodeNumber(value, WriteToNetOrder));
}
void IWriteableBuffer::Write(std::int64_t value) {
    Append(EncodeNumber(value, WriteToNetOrder));
}
void IWriteableBuffer::Write(std::uint64_t value) {
    Append(EncodeNumber(value, WriteToNetOrder));
}
void IWriteableBuffer::Write(float value) {
    Append(EncodeNumber(value, false));
}
void IWriteableBuffer::Write(double value) {
    Append(EncodeNumber(value, false));
}
void IWriteableBuffer::Write(char16_t value) {
    Append(EncodeNumber(value, false));
}

void IWriteableBuffer::Write(std::string_view text) {
    const bool plain = Utf8::IsAscii(text);
    const std::string repaired = plain ? std::string() : Utf8::WithoutSurrogates(text);
    const std::string_view encoded = plain ? text : std::string_view(repaired);
    const auto lock = BeginWrite(sizeof(int) + encoded.size());
    WriteCount(encoded.size());
    Append({reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size()});
}

void IWriteableBuffer::Write(const char* text) {
    text ? Write(std::string_view(text)) : Write(std::nullopt);
}

} // namespace Quorin

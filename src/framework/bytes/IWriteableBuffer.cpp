#include "framework/bytes/IWriteableBuffer.h"

#include <algorithm>
#include <array>
#include <cstring>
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

void IWriteableBuffer::Write(const std::vector<int>& items) {
    const auto lock = BeginWrite(sizeof(int));
    WriteCount(items.size());
    constexpr std::size_t Run = 32;
    std::array<std::uint8_t, Run * sizeof(int)> run;
    for (std::size_t from = 0; from < items.size(); from += Run) {
        const std::size_t count = std::min(Run, items.size() - from);
        for (std::size_t i = 0; i < count; ++i) {
            const EncodedNumber<int> bytes = EncodeNumber(items[from + i], WriteToNetOrder);
            std::memcpy(run.data() + i * sizeof(int), bytes.data(), sizeof(int));
        }
        Append({run.data(), count * sizeof(int)});
    }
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

#include "framework/bytes/ByteReader.h"

#include <algorithm>
#include <stdexcept>

namespace Quorin {

void ByteReader::Skip(int count) {
    if (count < 0 || count > Available()) throw std::runtime_error("ByteReader skip overflow");
    position += static_cast<std::size_t>(count);
}

std::optional<std::string_view> ByteReader::ReadStringInPlace() {
    const std::size_t start = position;
    const int count = ReadInt();
    if (count == AbsentCount) return std::nullopt;
    if (count < 0 || count > Available()) {
        // Read again the ordinary way, for its own failure.
        position = start;
        static_cast<void>(ReadString());
        throw std::logic_error("a string that does not fit was read");
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data() + position),
                                static_cast<std::size_t>(count));
    position += static_cast<std::size_t>(count);
    return text;
}

void ByteReader::TravelReplaceBytes4Read(int, int, const std::function<std::uint8_t(std::uint8_t)>& replace) {
    if (replace) throw std::logic_error("a ByteReader cannot change the bytes it reads");
}

void ByteReader::CopyUnread(int offset, std::span<std::uint8_t> target) const {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position + offset), target.size(), target.begin());
}

} // namespace Quorin

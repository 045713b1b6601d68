#include "framework/bytes/ByteReader.h"

#include <algorithm>
#include <stdexcept>

namespace Quorin {

void ByteReader::Skip(int count) {
    if (count < 0 || count > Available()) throw std::runtime_error("ByteReader skip overflow");
    position += static_cast<std::size_t>(count);
}

void ByteReader::TravelReplaceBytes4Read(int, int, const std::function<std::uint8_t(std::uint8_t)>& replace) {
    if (replace) throw std::logic_error("a ByteReader cannot change the bytes it reads");
}

void ByteReader::CopyUnread(int offset, std::span<std::uint8_t> target) const {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position + offset), target.size(), target.begin());
}

} // namespace Quorin

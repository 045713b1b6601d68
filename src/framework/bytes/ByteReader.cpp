/*
 * Supplies the skipping and copying that `IReadableBuffer` builds its reads on, for a block that
 * lies in one piece between `unreadBegin` and `unreadEnd`. `ReadStringInPlace` adds a string read
 * that returns a view into that block.
 */
#include "framework/bytes/ByteReader.h"

#include <algorithm>
#include <stdexcept>

#include "framework/bytes/ByteOrder.h"

namespace Quorin {

void ByteReader::Skip(int count) {
    if (count < 0 || count > Available()) throw std::runtime_error("ByteReader skip overflow");
    unreadBegin += count;
}

std::optional<std::string_view> ByteReader::ReadStringInPlace() {
    // The count is decoded where it lies, as `ReadInt` decodes it. A string that does not read is read again the
    // ordinary way, for its own failure.
    EncodedNumber<int> encoded{};
    // Must be called before `unreadBegin` moves, since `ReadString` has to meet the same count
    // again to throw its own error.
    const auto fail = [this] {
        static_cast<void>(ReadString());
        return std::logic_error("a string that does not fit was read");
    };
    const auto unread = static_cast<std::size_t>(unreadEnd - unreadBegin);
    if (unread < encoded.size()) throw fail();
    std::copy_n(unreadBegin, encoded.size(), encoded.begin());
    const int count = DecodeNumber<int>(encoded, ReadFromNetOrder);
    if (count == AbsentCount) {
        unreadBegin += encoded.size();
        return std::nullopt;
    }
    // The subtraction cannot wrap, because `unread` was found above to cover the count's own
    // bytes.
    if (count < 0 || static_cast<std::size_t>(count) > unread - encoded.size()) throw fail();
    unreadBegin += encoded.size();
    const std::string_view text(reinterpret_cast<const char*>(unreadBegin), static_cast<std::size_t>(count));
    unreadBegin += count;
    return text;
}

void ByteReader::TravelReplaceBytes4Read(int, int, const std::function<std::uint8_t(std::uint8_t)>& replace) {
    // An empty `replace` would change nothing, so it is let through.
    if (replace) throw std::logic_error("a ByteReader cannot change the bytes it reads");
}

void ByteReader::CopyUnread(int offset, std::span<std::uint8_t> target) const {
    // Nothing is checked here: the caller must first make sure that `offset` plus the target's
    // size is within `Available()`.
    std::copy_n(unreadBegin + offset, target.size(), target.begin());
}

} // namespace Quorin

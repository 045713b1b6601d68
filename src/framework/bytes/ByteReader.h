#pragma once

#include <optional>
#include <string_view>

#include "framework/bytes/IReadableBuffer.h"

namespace Quorin {

/// Reads a finished block where it lies, for one thread: nothing is copied and nothing is locked. The bytes must
/// outlive the reader and stay as they are.
class ByteReader final : public IReadableBuffer {
public:
    explicit ByteReader(ByteView bytes) {
        readsInPlace = true;
        unreadBegin = bytes.data();
        unreadEnd = bytes.data() + bytes.size();
    }

    int Available() const override { return static_cast<int>(unreadEnd - unreadBegin); }
    /// A string where it lies, neither copied nor repaired: what `ReadString` would give for plain ASCII, and so for
    /// a comparison with a plain ASCII name. It fails as `ReadString` does.
    std::optional<std::string_view> ReadStringInPlace();
    void Skip(int count) override;
    /// The bytes are not the reader's to change: this throws.
    void TravelReplaceBytes4Read(int offset, int count,
                                 const std::function<std::uint8_t(std::uint8_t)>& replace) override;

private:
    void CopyUnread(int offset, std::span<std::uint8_t> target) const override;
    std::unique_lock<std::recursive_mutex> Lock() const override { return {}; }
};

} // namespace Quorin

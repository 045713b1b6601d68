#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bytes/Bytes.h"

namespace Quorin {

/// Writes the one encoding of everything that is saved, sent or replayed (see docs/encoding.md).
class IWriteableBuffer {
public:
    /// Integers and counts are written big-endian. Floats, doubles and chars are little-endian either way.
    bool WriteToNetOrder = false;

    virtual ~IWriteableBuffer() = default;

    virtual int Available() const = 0;

    /// Runs of bytes are raw: no count goes before them.
    void Write(ByteView bytes) { Append(bytes); }
    void Write(const Bytes& bytes) { Append(bytes); }
    void Write(ByteView bytes, int offset, int count);

    void Write(std::uint8_t value);
    void Write(bool value);
    void Write(std::int16_t value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(char16_t value);
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const char* text);
    void Write(std::nullopt_t) { Write(AbsentCount); }

    /// Any other pointer would silently be written as a bool.
    void Write(const void*) = delete;

    /// A container's size as an int; `Write` would take it for an eight-byte number.
    void WriteCount(std::size_t count) { Write(static_cast<int>(count)); }

    /// The same encoding as the template below, in runs of numbers that take one append each: a walk is written with
    /// every command.
    void Write(const std::vector<int>& items);

    template <class T>
    void Write(const std::vector<T>& items) {
        const auto lock = BeginWrite(sizeof(int));
        WriteCount(items.size());
        for (const T& item : items) Write(item);
    }

    void Write(const std::optional<std::string>& text) { text ? Write(*text) : Write(std::nullopt); }

    template <class T>
    void Write(const std::optional<std::vector<T>>& items) {
        static_assert(!std::is_same_v<T, std::uint8_t>, "a raw run of bytes cannot be absent");
        items ? Write(*items) : Write(std::nullopt);
    }

protected:
    virtual void Append(ByteView bytes) = 0;

    /// Announces a value of at least `size` bytes that takes several appends. A buffer that threads share locks here.
    virtual std::unique_lock<std::recursive_mutex> BeginWrite(std::size_t /*size*/) { return {}; }
};

} // namespace Quorin

/*
 * Converts numbers to and from their bytes in a chosen byte order, reversing them only when that
 * order differs from the machine's.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Quorin {

/// A number as it lies in a buffer.
template <class T>
using EncodedNumber = std::array<std::uint8_t, sizeof(T)>;

template <class T>
EncodedNumber<T> EncodeNumber(T value, bool bigEndian) {
    auto bytes = std::bit_cast<EncodedNumber<T>>(value);
    // On a little-endian machine the int 1 lies as 01 00 00 00, and big-endian output reverses it
    // to 00 00 00 01.
    if (bigEndian != (std::endian::native == std::endian::big)) std::ranges::reverse(bytes);
    return bytes;
}

template <class T>
T DecodeNumber(EncodedNumber<T> bytes, bool bigEndian) {
    if (bigEndian != (std::endian::native == std::endian::big)) std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

} // namespace Quorin

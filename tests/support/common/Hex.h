#pragma once

#include <sstream>
#include <string>

#include "framework/bytes/Bytes.h"

namespace Quorin {

/// The bytes of a text such as "0B 00 FF".
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream stream(text);
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

} // namespace Quorin

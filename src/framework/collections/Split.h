#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorin::FC {

/// Splits at each of the separator characters, keeping empty pieces. An empty text has no pieces.
std::vector<std::string> StringToStringList(std::string_view s, std::string_view separators);

/// The same, with each piece a decimal int that may have a sign and white space around it. Throws for anything else.
std::vector<int> StringToIntList(std::string_view s, std::string_view separators);

inline std::vector<int> SplitToIntList(std::string_view s, std::string_view separators) {
    return StringToIntList(s, separators);
}

} // namespace Quorin::FC

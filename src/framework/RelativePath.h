#pragma once

#include <string>
#include <string_view>

namespace Quorin::FC {

/// The full path as seen from the base path, with backslashes, ignoring case. Paths that share no leading component
/// give the full path.
std::string GetRelativePath(std::string_view strBasePath, std::string_view strFullPath);

} // namespace Quorin::FC

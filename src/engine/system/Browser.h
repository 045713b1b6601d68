#pragma once

#include <string>
#include <string_view>

namespace Quorin {

/// Whether `url` is an http or https address with a host, and free of blanks and control characters.
bool IsWebAddress(std::string_view url);

/// Hands an address to the desktop's browser, with no shell in between. False when no opener could be started.
bool LaunchBrowser(const std::string& url);

} // namespace Quorin

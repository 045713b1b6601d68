#pragma once

#include <string>

namespace Quorin::TranslateServerCode {

/// Shows the text of a `LoginCode` as a tip, or else the code itself.
void ShowCode(const std::string& code);

} // namespace Quorin::TranslateServerCode

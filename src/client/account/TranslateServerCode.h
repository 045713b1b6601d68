#pragma once

#include <string>

namespace Quorin::TranslateServerCode {

/// The text of a `LoginCode`, as a translation key, or else the code itself.
std::string Text(const std::string& code);
/// Shows that text as a tip.
void ShowCode(const std::string& code);

} // namespace Quorin::TranslateServerCode

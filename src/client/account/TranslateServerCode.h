#pragma once

#include <string>

namespace Quorin::TranslateServerCode {

/// The text of a `LoginCode`, as a translation key, or else the code itself.
std::string Text(const std::string& code);
/// What a server wrote, cut to a line for the screen, its length told in the player's language.
std::string Excerpt(const std::string& text);
/// Shows that text as a tip.
void ShowCode(const std::string& code);

} // namespace Quorin::TranslateServerCode

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorin::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Decodes the character at `position` and moves past it. A malformed sequence gives `Replacement`.
char32_t Next(std::string_view text, std::size_t& position);

/// Surrogates and values beyond Unicode are appended as `Replacement`.
void Append(std::string& text, char32_t character);

/// Whether every byte is below 0x80: such a text needs no repair.
bool IsAscii(std::string_view text);

/// The text with each malformed sequence turned into `Replacement`.
std::string Repaired(std::string_view text);

/// The same for a text of our own, in which the three bytes of a stray UTF-16 surrogate count as one character.
std::string WithoutSurrogates(std::string_view text);

/// The text with its letters joined by U+2060 WORD JOINER wherever one of two neighbours is not ASCII, so that a line
/// breaks only at a space or a hyphen: a name is never cut inside, though Chinese lines may break between any two
/// characters. Latin words are left as they are, since they break only at spaces anyway and joiners would hinder
/// their kerning.
std::string Unbroken(std::string_view text);

} // namespace Quorin::Utf8

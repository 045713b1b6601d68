/*
 * Decodes, encodes and repairs UTF-8. `Next` and `Append` form the core: the repairing functions
 * and `Unbroken` loop over the text with `Next`, which moves the shared position by at least one
 * byte per call, and rebuild it with `Append`. `IsAscii` gives the repairing functions a quick way
 * out, where a plain copy is enough.
 */
#include "framework/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Quorin::Utf8 {

char32_t Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text.at(position++));
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are trailing bytes without a lead, 0xC0 and 0xC1 could only begin overlong
    // forms, and leads above 0xF4 would pass U+10FFFF. Only this one byte is consumed.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3FU >> trailing);
    // Narrowing the second byte's range rules out overlong forms, surrogates and values beyond Unicode.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int i = 0; i < trailing; ++i, ++position) {
        if (position == text.size()) return Replacement;
        const auto byte = static_cast<unsigned char>(text[position]);
        // The offending byte is not consumed, so decoding resumes at it: E4 41 gives `Replacement`
        // and then "A".
        if (byte < low || byte > high) return Replacement;
        character = (character << 6) | (byte & 0x3FU);
        low = 0x80;
        high = 0xBF;
    }
    return character;
}

void Append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) character = Replacement;

    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, where the shifted 0xFF80 leaves the lead marker C0, E0 or F0.
    // U+20AC has two trailing bytes, so its lead is E0 | 2 = E2, followed by 82 and AC.
    text += static_cast<char>((0xFF80U >> trailing) | (character >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU));
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time, since every message's name is asked about: most names are a word or two long.
    std::uint64_t any = 0;
    std::size_t at = 0;
    for (; at + sizeof(any) <= text.size(); at += sizeof(any)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof(word));
        any |= word;
    }
    for (; at < text.size(); ++at) any |= static_cast<unsigned char>(text[at]);
    return (any & 0x8080808080808080) == 0;
}

std::string Repaired(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) Append(repaired, Next(text, position));
    return repaired;
}

std::string WithoutSurrogates(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::string_view bytes = text.substr(position, 3);
        const bool surrogate =
            bytes.size() == 3 && bytes[0] == '\xED' && (bytes[1] & 0xE0) == 0xA0 && (bytes[2] & 0xC0) == 0x80;
        Append(repaired, Next(text, position));
        // `Next` rejects the second byte of a surrogate and so moves past the lead alone. Without
        // this step the other two bytes would each add a further `Replacement`.
        if (surrogate) position += 2;
    }
    return repaired;
}

std::string Unbroken(std::string_view text) {
    constexpr char32_t Joiner = 0x2060;
    const auto breaks = [](char32_t character) { return character == U' ' || character == U'-' || character == U'\n'; };
    std::string joined;
    joined.reserve(text.size() * 2);
    // Starting from a space keeps a joiner from being put before the first character.
    char32_t previous = U' ';
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Next(text, position);
        if (!breaks(previous) && !breaks(character) && (previous >= 0x80 || character >= 0x80)) Append(joined, Joiner);
        Append(joined, character);
        previous = character;
    }
    return joined;
}

} // namespace Quorin::Utf8

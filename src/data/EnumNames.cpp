/*
 * Converts enumerator numbers to names and back by scanning a list in order, so the first entry
 * that matches wins.
 */
#include "data/EnumNames.h"

#include <stdexcept>

#include "data/reader/Cells.h"

namespace Quorin {

std::string EnumeratorName(std::span<const Enumerator> enumerators, int value) {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.Value == value) return std::string(enumerator.Name);
    }
    return std::to_string(value);
}

int EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view text) {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.Name == Cells::Trim(text)) return enumerator.Value;
    }
    // Names are tried first, and a number is returned even when no enumerator has it.
    if (const auto number = Cells::TryInt(text)) return *number;
    throw std::invalid_argument("no such enumerator: \"" + std::string(text) + "\"");
}

} // namespace Quorin

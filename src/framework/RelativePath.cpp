/*
 * Splits both paths into components, skips those they share, then climbs out of the rest of the
 * base and descends into the rest of the full path.
 */
#include "framework/RelativePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "framework/collections/Split.h"

namespace Quorin::FC {
namespace {

/// The components of the absolute, normalised path. Either slash separates, and a drive letter counts as a root.
std::vector<std::string> Components(std::string_view given, const char* argumentName) {
    if (given.empty()) throw std::invalid_argument(argumentName);
    std::string text(given);
    std::ranges::replace(text, '\\', '/');
    // Where a drive letter is no root, `absolute` would put the working folder in front of it.
    const bool hasDrive = text.size() >= 2 && text[1] == ':';
    const auto path = hasDrive ? std::filesystem::path(text) : std::filesystem::absolute(text);
    return StringToStringList(path.lexically_normal().generic_string(), "/");
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::string GetRelativePath(std::string_view strBasePath, std::string_view strFullPath) {
    auto base = Components(strBasePath, "strBasePath");
    const auto full = Components(strFullPath, "strFullPath");
    // An empty last component would count as a level and add a "..\\" too many.
    if (base.back().empty()) base.pop_back();

    // From "C:\\a\\b" to "C:\\A\\c\\d" the first two match, leaving "b" and "c", "d": the result
    // is "..\\c\\d".
    const auto [baseRest, fullRest] = std::ranges::mismatch(base, full, EqualIgnoringCase);
    std::string relative;
    if (baseRest != base.begin()) {
        for (auto up = baseRest; up != base.end(); ++up) relative += "..\\";
    }
    for (auto down = fullRest; down != full.end(); ++down) relative += (down == fullRest ? "" : "\\") + *down;
    return relative.empty() ? ".\\" : relative;
}

} // namespace Quorin::FC

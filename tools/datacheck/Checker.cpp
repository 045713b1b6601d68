/*
 * Turns a failed check into one printed line that leads to the faulty row. The checks of Row end
 * in Fail, which passes path and key to Report::Add; that looks up the line number and prints what
 * it has not printed before. Exceptions caught by Try take the same way, so one bad row does not
 * stop the others.
 */
#include "datacheck/Checker.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "data/reader/Cells.h"

namespace Quorin {

void Report::Add(const std::string& path, const std::string& row, const std::string& problem) {
    const std::string line = fmt::format("assets/{}:{}: {}{}", assets.FileOf(path).value_or(path), LineOf(path, row),
                                         row.empty() ? "" : row + ": ", problem);
    if (printed.insert(line).second) fmt::print("{}\n", line);
}

int Report::LineOf(const std::string& path, const std::string& row) const {
    const auto lines = Cells::Split(assets.Load(path).value_or(""), '\n');
    const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
        return line.starts_with(row + "*") || line.starts_with(row + ",") ||
               Cells::Trim(line).starts_with("\"" + row + "\":");
    });
    return found == lines.end() ? 1 : static_cast<int>(found - lines.begin()) + 1;
}

void Row::OneOf(std::string_view field, std::string_view value, std::initializer_list<std::string_view> allowed) const {
    if (std::ranges::find(allowed, value) != allowed.end()) return;
    Fail(fmt::format("{} is \"{}\", not one of \"{}\"", field, value, fmt::join(allowed, "\", \"")));
}

void Row::Try(const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Checker::ForEachLanguage(const std::function<void(const std::string&, const ClientConfig&)>& check) const {
    check("ClientConfig/cn/", Chinese);
    check("ClientConfig/en/", English);
}

} // namespace Quorin

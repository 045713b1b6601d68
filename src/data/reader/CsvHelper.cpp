/*
 * Cuts the text of a table into rows of cells and feeds them one at a time to a callback that
 * builds the typed rows. `WithAsset` loads the text and puts the table's name on a failure.
 * `ForEachRow` takes the first of the `Lines` as the header, matches its columns to the fields
 * once, then checks each later row before handing it on. The lines are views into the loaded text
 * and must not outlive it.
 */
#include "data/reader/CsvHelper.h"

#include <algorithm>
#include <cctype>

#include "data/reader/DataError.h"

namespace Quorin {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

std::vector<std::string_view> CsvHelper::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // By hand: `find_first_of` asks `memchr` about every byte of the text.
        const auto end = std::ranges::find_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
        const std::string_view line = text.substr(0, static_cast<std::size_t>(end - text.begin()));
        // A "\r\n" ends a line at '\r' and leaves an empty one before '\n', which is dropped here.
        // '#' counts only as the very first character.
        if (!line.empty() && line.front() != '#') lines.push_back(line);
        // The last line may have no line break to skip, hence the `min`.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

void CsvHelper::Line::RemarkNoNumber(const std::string& column, const std::string& cell) const {
    if (OnRemark && !cell.empty()) OnRemark(Cells.front(), fmt::format("{} is no number: \"{}\"", column, cell));
}

void CsvHelper::WithAsset(const AssetStore& assets, const std::string& name,
                          const std::function<void(std::string_view)>& read) {
    try {
        const auto text = assets.Load(name);
        if (!text) throw std::runtime_error("there is no such asset");
        read(*text);
    } catch (const std::exception& error) {
        // An inner `DataError` gives its own message to the first text and its English to the
        // second.
        throw DataError(fmt::format("解析csv配置表{}出错，{}", name, error.what()),
                        fmt::format("cannot read the table {}: {}", name, DataError::InEnglish(error)));
    }
}

void CsvHelper::ForEachRow(std::string_view text, char separator, const std::vector<std::string>& fields,
                           const std::vector<std::string>& computed, const RemarkHandler& onRemark,
                           const std::function<void(const Line&)>& read) {
    const auto lines = Lines(text);
    if (lines.empty()) return;

    std::vector<std::string> header;
    for (const std::string& cell : Cells::Split(lines.front(), separator)) {
        const std::string& column = header.emplace_back(Cells::Trim(cell));
        if (onRemark && !column.empty() && !Contains(fields, column)) onRemark("", "unknown column " + column);
    }
    // The header "name,id,name" with the fields id and name gives {{1}, {0, 2}}; a field without a
    // column keeps an empty list.
    std::vector<std::vector<std::size_t>> columnsOfFields(fields.size());
    for (std::size_t field = 0; field < fields.size(); ++field) {
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (header[column] == fields[field]) columnsOfFields[field].push_back(column);
        }
    }

    for (const std::string_view row : std::span(lines).subspan(1)) {
        try {
            const Line line{header, columnsOfFields, Cells::Split(row, separator), onRemark};
            const std::string& key = line.Cells.front();
            // Must come before the loop below, which indexes `header` by cell. A shorter row
            // passes.
            if (line.Cells.size() > header.size()) {
                throw std::runtime_error("row " + key + " has more cells than the header");
            }
            for (std::size_t i = 0; i < line.Cells.size(); ++i) {
                // A computed column in the header is refused only once a row has a cell there,
                // even an empty one.
                if (Contains(computed, header[i])) throw std::runtime_error("column " + header[i] + " is read-only");
            }
            read(line);
        } catch (const std::exception& error) {
            throw DataError(std::string("解析csv文件出错: ") + error.what(), error.what());
        }
    }
}

bool CsvHelper::ParseBool(std::string_view cell) {
    std::string word(Cells::Trim(cell));
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // An empty cell throws too, whereas an empty number reads as 0.
    if (word != "true" && word != "false") throw std::invalid_argument(fmt::format("not a boolean: \"{}\"", cell));
    return word == "true";
}

} // namespace Quorin

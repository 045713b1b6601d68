/*
 * Builds the whole new text of a table in memory and hands it to `Files::Replace` in one go.
 * `Append` starts from the existing text or a fresh header, `Rewrite` from the header line or all
 * of the existing text, and both end in `Save`. An exception while the rows are made comes before
 * the write.
 */
#include "data/reader/CsvWriter.h"

#include <fmt/ranges.h>

#include "data/reader/CsvHelper.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

std::string Joined(const std::vector<std::string>& cells, char split) {
    return fmt::to_string(fmt::join(cells, std::string_view(&split, 1)));
}

void Save(const std::filesystem::path& file, std::string text, const std::vector<std::vector<std::string>>& rows,
          char split) {
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += '\n';
    // The cells are joined first, so one pass escapes the line feeds in all of them; the one that
    // ends the row is added afterwards.
    for (const auto& cells : rows) text += Cells::Replace(Joined(cells, split), "\n", "\\n") + '\n';
    Files::Replace(file, text, Files::Durability::Cached);
}

} // namespace

CsvWriter::CsvWriter() : CsvWriter(Files::InstallFolder() / "assets" / "Config") {}

void CsvWriter::Append(const std::filesystem::path& file, const std::vector<std::string>& keys, const Rows& rows,
                       bool newFile, char split) {
    const auto existing = newFile ? std::nullopt : Files::ReadText(file);
    // A new header ends in an extra `split`: the keys id and name under '*' give "id*name*", which
    // reads back with a blank last column.
    Save(file, existing.value_or(Joined(keys, split) + split), rows, split);
}

void CsvWriter::Rewrite(const std::string& name, char split, bool overwrite,
                        const std::function<Rows(const std::vector<std::string>&)>& rowsUnder) const {
    const auto file = ConfigPath / (name + ".csv");
    const auto text = Files::ReadText(file);
    if (!text) throw std::runtime_error("can not find file " + file.string());
    const auto lines = CsvHelper::Lines(*text);
    if (lines.empty()) throw std::runtime_error("no table header in file");

    // Overwriting keeps the header line alone, so comments go as well as rows.
    Save(file, overwrite ? std::string(lines.front()) : *text, rowsUnder(Cells::Split(lines.front(), split)), split);
}

} // namespace Quorin

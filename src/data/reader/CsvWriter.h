/*
 * Turns records into rows of cell text and passes them to the untyped code that writes the file.
 * `WriteCSV` takes its columns from the caller and leaves a cell empty for a name without a field;
 * `WriteCSVToExistFile` takes them from the file's header and throws in that case. `CellOf` finds
 * the field and `TextOf` picks its text by type. The two writers have different default
 * separators, and the reader must be given the one that was used.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "data/EnumNames.h"
#include "data/reader/Fields.h"

namespace Quorin {

/// Writes tables for `CsvHelper` to read. For tools that author data: the game never writes one.
class CsvWriter {
public:
    /// The shipped "Config" folder.
    CsvWriter();
    explicit CsvWriter(std::filesystem::path configPath) : ConfigPath(std::move(configPath)) {}

    /// Appends the rows, under a header of `keys` when the file is new.
    template <Record Row>
    static void WriteCSV(const std::filesystem::path& file, const std::vector<std::string>& keys,
                         const std::vector<Row>& rows, bool newFile = true, std::string_view arraySplit = "&",
                         char split = '*') {
        Rows lines;
        for (const Row& row : rows) {
            auto& cells = lines.emplace_back();
            for (const std::string& key : keys) cells.push_back(CellOf(row, key, arraySplit).value_or(""));
        }
        Append(file, keys, lines, newFile, split);
    }

    /// Writes the rows of `table` under the header that the file `name` already has.
    template <class Key, Record Row>
    void WriteCSVToExistFile(const std::string& name, const OrderedMap<Key, Row>& table, char split = ',',
                             std::string_view arraySplit = "&", bool overwrite = true) const {
        // The callback runs after the header is read and before the file is written, so an
        // exception in it leaves the file as it was.
        Rewrite(name, split, overwrite, [&](const std::vector<std::string>& header) {
            Rows lines;
            for (const auto& [key, row] : table) {
                auto& cells = lines.emplace_back();
                for (const std::string& column : header) {
                    // The key comes from the map, even if the row has a field of that name.
                    const bool isKey = column == "id" || column == "ID";
                    const auto cell = isKey ? fmt::to_string(key) : CellOf(row, column, arraySplit);
                    if (!cell)
                        throw std::runtime_error(fmt::format("can not find value key {} of data {}", column, key));
                    cells.push_back(*cell);
                }
            }
            return lines;
        });
    }

    const std::filesystem::path ConfigPath;

private:
    using Rows = std::vector<std::vector<std::string>>;

    // `keys` makes the header of a new file only. An existing header is not compared with it, so
    // the caller must keep to the same columns in the same order.
    static void Append(const std::filesystem::path& file, const std::vector<std::string>& keys, const Rows& rows,
                       bool newFile, char split);
    void Rewrite(const std::string& name, char split, bool overwrite,
                 const std::function<Rows(const std::vector<std::string>& header)>& rowsUnder) const;

    template <class Row>
    static std::optional<std::string> CellOf(const Row& row, const std::string& column, std::string_view arraySplit) {
        std::optional<std::string> cell;
        // `cell` stays unset when no field has the name, which differs from a field whose text is
        // empty.
        WithField(row, column, [&](const auto& field) { cell = TextOf(field, arraySplit); });
        return cell;
    }

    template <class Value>
    static std::string TextOf(const Value& value, [[maybe_unused]] std::string_view arraySplit) {
        // The order of the branches counts: a string is also a range and would be taken for a list
        // further down.
        if constexpr (std::is_same_v<Value, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<Value, bool>) {
            return value ? "True" : "False";
        } else if constexpr (NamedEnum<Value>) {
            return EnumName(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? TextOf(*value, arraySplit) : "";
        } else if constexpr (std::ranges::range<Value>) {
            std::string text;
            // Empty for the first item and `arraySplit` from then on: 1, 2, 3 give "1&2&3" with
            // '&', and an empty list gives "".
            std::string_view joint;
            for (const auto& item : value)
                text.append(std::exchange(joint, arraySplit)).append(TextOf(item, arraySplit));
            return text;
        } else {
            // The plus promotes small integers, so a `char` of 65 is written as "65" and not as
            // "A".
            return fmt::to_string(+value);
        }
    }
};

} // namespace Quorin

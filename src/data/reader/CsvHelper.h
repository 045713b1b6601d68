#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetStore.h"
#include "data/EnumNames.h"
#include "data/reader/Cells.h"
#include "data/reader/Fields.h"

namespace Quorin {

/// Reads tables of a header line and one line a row. There is no quoting, '#' starts a comment line, and "\n" in a
/// cell is a line break. A column that names no field is passed over, and a cell that is no number reads as 0.
class CsvHelper {
public:
    template <class Row>
    using KeyFunction = std::function<std::string(const Row&)>;

    static constexpr char Split = ',';

    /// Rows are keyed by their first cell unless `keyOf` is given. An empty text gives no table.
    template <Record Row>
    static std::optional<Table<Row>> Parse(std::string_view text, char separator = Split,
                                           const KeyFunction<Row>& keyOf = {}, const RemarkHandler& onRemark = {}) {
        if (text.empty()) return std::nullopt;
        Table<Row> table;
        ForEachRow(text, separator, FieldNamesOf<Row>(), ComputedNamesOf<Row>(), onRemark, [&](const Line& line) {
            Row row;
            std::size_t index = 0;
            ForEachField(row, [&](const std::string& name, auto& field) {
                line.ForEachCellOf(index++, [&](const std::string& cell) {
                    if (!Convert(cell, field)) line.RemarkNoNumber(name, cell);
                });
            });
            if (!Finish(row)) return;
            std::string key = keyOf ? keyOf(row) : line.Cells.front();
            table.Add(std::move(key), std::move(row));
        });
        return table;
    }

    /// Every failure names the table.
    template <Record Row>
    static std::optional<Table<Row>> ReadStringCsv(const AssetStore& assets, const std::string& name,
                                                   char separator = Split, const KeyFunction<Row>& keyOf = {}) {
        std::optional<Table<Row>> table;
        WithAsset(assets, name,
                  [&](std::string_view text) { table = Parse<Row>(text, separator, keyOf, assets.RemarksOn(name)); });
        return table;
    }

    template <Record Row>
    static IntTable<Row> ReadIntCsv(const AssetStore& assets, const std::string& name, char separator = Split) {
        IntTable<Row> table;
        WithAsset(assets, name, [&](std::string_view text) {
            auto rows = Parse<Row>(text, separator, {}, assets.RemarksOn(name));
            if (!rows) throw std::runtime_error("the table is empty");
            for (auto& [key, row] : *rows) table.Add(Cells::Int(key), std::move(row));
        });
        return table;
    }

    /// Fills `table` by its kind of key. No table at all counts as one without rows.
    template <class Row>
    static void Load(const AssetStore& assets, const std::string& name, char separator, Table<Row>& table) {
        table = ReadStringCsv<Row>(assets, name, separator).value_or(Table<Row>());
    }

    template <class Row>
    static void Load(const AssetStore& assets, const std::string& name, char separator, IntTable<Row>& table) {
        table = ReadIntCsv<Row>(assets, name, separator);
    }

    /// The lines that are neither empty nor comments.
    static std::vector<std::string_view> Lines(std::string_view text);

private:
    struct Line {
        const std::vector<std::string>& Header;
        /// For each of the row type's fields, in order, the columns of the header that name it: found once a table.
        const std::vector<std::vector<std::size_t>>& ColumnsOfFields;
        std::vector<std::string> Cells;
        const RemarkHandler& OnRemark;

        /// Calls `visit(cell)` for each cell of the field's columns, none when the row is too short or the header
        /// lacks the column; a header may also repeat one.
        template <class Visit>
        void ForEachCellOf(std::size_t field, Visit&& visit) const {
            for (const std::size_t column : ColumnsOfFields[field]) {
                if (column >= Cells.size()) continue;
                const std::string& cell = Cells[column];
                if (cell.find("\\n") == std::string::npos) {
                    visit(cell);
                } else {
                    visit(Cells::Replace(cell, "\\n", "\n"));
                }
            }
        }
        void RemarkNoNumber(const std::string& column, const std::string& cell) const;
    };

    static void WithAsset(const AssetStore& assets, const std::string& name,
                          const std::function<void(std::string_view)>& read);
    static void ForEachRow(std::string_view text, char separator, const std::vector<std::string>& fields,
                           const std::vector<std::string>& computed, const RemarkHandler& onRemark,
                           const std::function<void(const Line&)>& read);

    template <class Row>
    static std::vector<std::string> ComputedNamesOf() {
        if constexpr (requires { Row::ComputedNames; }) {
            return SplitFieldNames(Row::ComputedNames);
        } else {
            return {};
        }
    }

    /// A row type may have an `Init()`, which drops the row by returning false.
    template <class Row>
    static bool Finish(Row& row) {
        if constexpr (requires {
                          { row.Init() } -> std::same_as<bool>;
                      }) {
            return row.Init();
        } else {
            if constexpr (requires { row.Init(); }) row.Init();
            return true;
        }
    }

    static bool ParseBool(std::string_view cell);

    /// False when a number did not convert. Fields of any other type, such as lists, keep their default.
    template <class Field>
    static bool Convert(const std::string& cell, Field& field) {
        if constexpr (std::is_same_v<Field, std::string> || std::is_same_v<Field, std::optional<std::string>>) {
            field = cell;
        } else if constexpr (std::is_same_v<Field, bool>) {
            field = ParseBool(cell);
        } else if constexpr (NamedEnum<Field>) {
            field = ParseEnum<Field>(cell);
        } else if constexpr (std::is_same_v<Field, int>) {
            const auto number = Cells::TryInt(cell);
            field = number.value_or(0);
            return number.has_value();
        } else if constexpr (std::is_floating_point_v<Field>) {
            const auto number = Cells::TryNumber(cell);
            field = static_cast<Field>(number.value_or(0));
            return number.has_value();
        } else if constexpr (requires { field.SetFromCell(0.0f); }) {
            float number = 0;
            const bool converted = Convert(cell, number);
            field.SetFromCell(number);
            return converted;
        }
        return true;
    }
};

} // namespace Quorin

#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/ClientConfig.h"
#include "data/GameData.h"

namespace Quorin {

class MediaIndex;

/// Prints each problem once, as "file:line: row: what".
class Report {
public:
    explicit Report(AssetStore assets) : assets(std::move(assets)) {}

    /// `row` is a key, or empty for the file as a whole.
    void Add(const std::string& path, const std::string& row, const std::string& problem);
    int Count() const { return static_cast<int>(printed.size()); }

private:
    int LineOf(const std::string& path, const std::string& row) const;

    AssetStore assets;
    std::set<std::string> printed;
};

/// The row that is being checked.
struct Row {
    Quorin::Report& Report;
    std::string Path;
    std::string Key;

    void Fail(const std::string& problem) const { Report.Add(Path, Key, problem); }

    bool Expect(bool holds, const std::string& rule) const {
        if (!holds) Fail(rule);
        return holds;
    }

    /// `id` must be a key of `table`, which the report calls `tableName`.
    template <class ID, class AnyTable>
    bool Refers(const ID& id, const AnyTable& table, std::string_view tableName) const {
        return Expect(table.Contains(id), fmt::format("\"{}\" is not in {}", id, tableName));
    }

    void OneOf(std::string_view field, std::string_view value, std::initializer_list<std::string_view> allowed) const;

    /// Reports what `action` throws.
    void Try(const std::function<void()>& action) const;
};

/// What every check is given.
class Checker {
public:
    Checker(Report& report, const GameData& data, const ClientConfig& chinese, const ClientConfig& english,
            const MediaIndex& media)
        : Data(data), Chinese(chinese), English(english), Media(media), report(report) {}

    const GameData& Data;
    const ClientConfig& Chinese;
    const ClientConfig& English;
    const MediaIndex& Media;

    Row At(std::string path, std::string key = "") const { return {report, std::move(path), std::move(key)}; }

    /// Calls `check(row, record)` for each row. What it throws is reported for that row.
    template <class AnyTable, class Check>
    void ForEach(const std::string& path, const AnyTable& table, Check check) const {
        for (const auto& entry : table) {
            const Row row = At(path, fmt::to_string(entry.first));
            row.Try([&] { check(row, entry.second); });
        }
    }

    /// Calls `check(folder, texts)` with "ClientConfig/cn/" and "ClientConfig/en/".
    void ForEachLanguage(const std::function<void(const std::string&, const ClientConfig&)>& check) const;

    /// `id` must have an entry in that client table, in both languages.
    template <class AnyTable, class ID>
    void HasText(const Row& row, const ID& id, AnyTable ClientConfig::*table, const std::string& tableName) const {
        ForEachLanguage([&](const std::string& folder, const ClientConfig& texts) {
            row.Refers(id, texts.*table, folder + tableName);
        });
    }

private:
    Report& report;
};

} // namespace Quorin

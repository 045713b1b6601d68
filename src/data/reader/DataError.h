#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Quorin {

/// A table that cannot be read. `what()` is the readers' own message, which is in Chinese where they have always
/// spoken it; `English` says the same in English, for the log and for a player who reads no Chinese.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& message, std::string english)
        : std::runtime_error(message), English(std::move(english)) {}

    const std::string English;

    /// A field that no rule can use, named with its table and row; such messages are in English alone.
    static DataError InField(const std::string& table, const std::string& row, const std::string& field,
                             const std::string& problem) {
        const std::string message = fmt::format("table {}, row {}, field {}: {}", table, row, field, problem);
        return {message, message};
    }
    /// A field of a map file, which has no rows.
    static DataError InMap(const std::string& name, const std::string& field, const std::string& problem) {
        const std::string message = fmt::format("map Config/Maps/{}, field {}: {}", name, field, problem);
        return {message, message};
    }

    /// What a failure says in a log: its message, and the English beside it where that differs.
    static std::string Describe(const std::exception& error) {
        const auto* data = dynamic_cast<const DataError*>(&error);
        return data && data->English != data->what() ? fmt::format("{} ({})", data->what(), data->English)
                                                     : std::string(error.what());
    }
    /// The English alone, for a window that must be readable however the texts are broken.
    static std::string InEnglish(const std::exception& error) {
        const auto* data = dynamic_cast<const DataError*>(&error);
        return data ? data->English : std::string(error.what());
    }
};

} // namespace Quorin

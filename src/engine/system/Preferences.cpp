/*
 * Holds preferences in memory and mirrors them to a JSON file. The constructor sorts the stored
 * entries into `values`, which the getters see, and `unread`, which keeps the rest as JSON text. A
 * key is in one of the two at most, since Set takes it out of `unread`. Each change ends in Save,
 * which joins both maps and replaces the whole file.
 */
#include "engine/system/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "framework/Files.h"
#include "framework/Log.h"

namespace Quorin {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const auto text = Files::ReadText(this->file);
    if (!text) return;

    // Without exceptions, broken text gives a discarded value. That is no object either, so it is
    // set aside just like a valid "[1]".
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warning(fmt::format("unreadable preferences were moved to {}", Files::SetAside(this->file).string()));
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (auto read = Read(value)) {
            values[key] = std::move(*read);
        } else {
            unread[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
}

/// None for a value that no preference can hold: another type, or a number beyond an int's or a float's range.
std::optional<Preferences::Value> Preferences::Read(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // Unsigned numbers are compared as such, because 18446744073709551615 would turn into -1
        // as a signed one and seem to fit.
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                     : std::in_range<int>(number);
        if (fits) return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Tested before the cast, which is undefined for a number outside float's range. 1e300
        // therefore goes to `unread`.
        if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    return std::nullopt;
}

void Preferences::DeleteKey(std::string_view key) {
    // Both maps are cleared of the key, and the file is written only if one of them had it.
    const bool unreadToo = unread.erase(std::string(key)) > 0;
    if (values.erase(std::string(key)) > 0 || unreadToo) Save();
}

void Preferences::Set(std::string_view key, Value value) {
    unread.erase(std::string(key));
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Save() const {
    auto stored = nlohmann::json::object();
    // Written back as they were read, for a later version that may understand them.
    for (const auto& [key, text] : unread) stored[key] = nlohmann::json::parse(text);
    // A float keeps its type through the file: 1 is written as 1.0, which Read takes for a float
    // again.
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 in a string is replaced, as dump would otherwise throw an error that the
        // catch below does not take.
        const auto text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        Files::Replace(file, text, Files::Durability::Cached);
    } catch (const std::system_error& error) {
        Log::Exception(error);
    }
}

} // namespace Quorin

#include "engine/system/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/Files.h"
#include "framework/Log.h"

namespace Quorin {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const auto text = Files::ReadText(this->file);
    if (!text) return;

    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warning(fmt::format("unreadable preferences were moved to {}", Files::SetAside(this->file).string()));
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Save();
}

void Preferences::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Save() const {
    auto stored = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    try {
        const auto text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        Files::Replace(file, text, Files::Durability::Cached);
    } catch (const std::system_error& error) {
        Log::Exception(error);
    }
}

} // namespace Quorin

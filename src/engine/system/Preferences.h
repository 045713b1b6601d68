#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quorin {

/// A few small values that outlive the program, stored in the clear. Every change is written at once; a failed write
/// is logged, and the value still holds for this run.
class Preferences {
public:
    /// An unreadable file is set aside. A value that none of the getters can give is kept as it is.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    /// The fallback stands in for a missing value and for one of another type.
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    static std::optional<Value> Read(const nlohmann::json& value);
    void Set(std::string_view key, Value value);
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    /// Each as JSON text.
    std::map<std::string, std::string, std::less<>> unread;
};

} // namespace Quorin

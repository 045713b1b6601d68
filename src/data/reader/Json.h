#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quorin {

/// A parsed JSON value. Members keep their order, a repeated name included. The accessors throw on another kind.
/// It holds its own kind, so its members are declared here and its destructor is defined where the type is complete:
/// Clang would otherwise need the finished member type while still building it.
struct Json {
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(const Json&) = default;
    Json(Json&&) noexcept = default;
    Json& operator=(const Json&) = default;
    Json& operator=(Json&&) noexcept = default;
    ~Json();

    /// Throws with the line and column of a syntax error.
    static Json Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(Value); }
    bool IsString() const { return std::holds_alternative<std::string>(Value); }
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> Value;
};

} // namespace Quorin

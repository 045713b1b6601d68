#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/OrderedMap.h"

namespace Quorin {

class Dbase;

/// A value of any kind, or none. Kinds that mean the same are stored as one: any text as a `std::string`, an
/// enumeration as its number, any vector as a `List`, and a value bag of any class as a `Bag`.
class Boxed {
public:
    using List = std::vector<Boxed>;
    using Bag = std::shared_ptr<const Dbase>;

    Boxed() = default;

    template <class T>
    Boxed(const T& value) : value(Box(value)) {}

    bool IsNone() const { return !value.has_value(); }
    const std::type_info& Type() const { return value.type(); }

    /// Throws `std::bad_any_cast` when the value is of another kind.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(value);
    }

private:
    template <class T>
    static std::any Box(const T& value) {
        if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
            return {};
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_convertible_v<const T*, const Dbase*>) {
            return Bag(std::make_shared<T>(value));
        } else if constexpr (std::is_convertible_v<T, Bag>) {
            return value ? std::any(Bag(value)) : std::any();
        } else {
            return value;
        }
    }

    template <class T>
    static std::any Box(const std::optional<T>& value) {
        return value ? Boxed(*value).value : std::any();
    }

    template <class T>
    static std::any Box(const std::vector<T>& items) {
        return List(items.begin(), items.end());
    }

    template <class Key, class Value>
    static std::any Box(const OrderedMap<Key, Value>& entries) {
        OrderedMap<Key, Boxed> boxed;
        for (const auto& [key, entry] : entries) boxed.Add(key, entry);
        return boxed;
    }

    std::any value;
};

} // namespace Quorin

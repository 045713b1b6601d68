#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

namespace Quorin::FC {

template <class T>
concept Sequence = requires(const T& set) {
    std::begin(set);
};

template <Sequence Set>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Set&>()))>;

/// False for a null pointer, an empty optional or an empty function; true for anything that cannot be absent.
template <class T>
constexpr bool IsPresent(const T& value) {
    if constexpr (std::is_function_v<T> || std::is_array_v<T>) {
        return true;
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value != nullptr;
    } else if constexpr (requires { value.operator bool(); }) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

/// Calls `action` if there is one.
template <class Action, class... Args>
void SC(Action&& action, Args&&... args) {
    if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<Action>>) {
        if (IsPresent(action)) std::invoke(action, std::forward<Args>(args)...);
    }
}

/// The filter's answer. An absent filter passes everything.
template <class Filter, class... Args>
bool Passes(Filter&& filter, const Args&... args) {
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Filter>>) {
        return true;
    } else {
        return !IsPresent(filter) || static_cast<bool>(std::invoke(filter, args...));
    }
}

} // namespace Quorin::FC

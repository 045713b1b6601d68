#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorin {

struct Enumerator {
    std::string_view Name;
    int Value;
};

/// For an enumeration that counts up from 0.
template <std::size_t Count>
constexpr std::array<Enumerator, Count> NumberInOrder(const std::string_view (&names)[Count]) {
    std::array<Enumerator, Count> all{};
    for (std::size_t i = 0; i < Count; ++i) all[i] = {names[i], static_cast<int>(i)};
    return all;
}

/// An enumeration that tables and saves spell out by name. It lists its names by overloading `Enumerators(E)`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    Enumerators(value);
};

std::string EnumeratorName(std::span<const Enumerator> enumerators, int value);
int EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view text);

/// The name of `value`, or its decimal digits when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumeratorName(Enumerators(value), static_cast<int>(value));
}

/// Accepts a name (case matters) or any decimal number, and throws on anything else.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(EnumeratorValue(Enumerators(E{}), text));
}

/// Accepts names only.
template <NamedEnum E>
std::optional<E> FindEnum(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators(E{})) {
        if (enumerator.Name == name) return static_cast<E>(enumerator.Value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : Enumerators(E{})) values.push_back(static_cast<E>(enumerator.Value));
    return values;
}

} // namespace Quorin

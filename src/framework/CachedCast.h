#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Quorin {

namespace CachedCastDetail {

/// From the whole object to its `To`; `None` for a class that has none.
inline constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();

/// Kept out of line, so that what the table answers stays a handful of instructions where it is asked.
template <class To, class From>
[[gnu::noinline]] std::ptrdiff_t OffsetIn(From* object, const std::type_info* type) {
    // A cache per thread needs no lock; keys are only looked up, so their order reaches nothing.
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [entry, isNew] = offsets.try_emplace(type, None);
    if (isNew) {
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        Byte* whole =
            static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void, void>*>(object));
        if (To* found = dynamic_cast<To*>(object)) entry->second = reinterpret_cast<Byte*>(found) - whole;
    }
    return entry->second;
}

struct Known {
    const std::type_info* Class = nullptr;
    std::ptrdiff_t Offset = None;
};
/// Two classes whose addresses fall on the same place of the table, the one asked about last first.
using Pair = std::array<Known, 2>;

/// Puts the answer for `type` first in its pair: the second moves up, or the map answers and the first moves down.
template <class To, class From>
[[gnu::noinline]] void Promote(Pair& pair, From* object, const std::type_info* type) {
    if (pair[1].Class == type) {
        std::swap(pair[0], pair[1]);
        return;
    }
    pair[1] = pair[0];
    pair[0] = {type, OffsetIn<To>(object, type)};
}

} // namespace CachedCastDetail

/// `dynamic_cast` that remembers its answer for each class of object. For one most-derived class the answer never
/// changes: either no `To` is in it, or it lies at a fixed distance from the start of the whole object. The library's
/// cast walks the class tree and compares type names every time, which capability tests over every buff made costly.
template <class To, class From>
requires std::is_polymorphic_v<From> To* CachedCast(From* object) {
    using CachedCastDetail::None;
    if (object == nullptr) return nullptr;
    // The classes asked about most are answered from a small table by the class's address, which costs no hashing;
    // the map behind it keeps every answer, for a class that others displaced. Each place holds two classes: two that
    // fell on one place took turns displacing each other.
    constexpr int Bits = 6;
    static thread_local std::array<CachedCastDetail::Pair, 1 << Bits> recent{};

    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    Byte* whole =
        static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void, void>*>(object));
    const std::type_info* type = &typeid(*object);
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15u;
    CachedCastDetail::Pair& pair = recent[(reinterpret_cast<std::uintptr_t>(type) * Spread) >> (64 - Bits)];
    if (pair[0].Class != type) CachedCastDetail::Promote<To>(pair, object, type);
    return pair[0].Offset == None ? nullptr : reinterpret_cast<To*>(whole + pair[0].Offset);
}

} // namespace Quorin

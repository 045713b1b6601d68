#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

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

} // namespace CachedCastDetail

/// `dynamic_cast` that remembers its answer for each class of object. For one most-derived class the answer never
/// changes: either no `To` is in it, or it lies at a fixed distance from the start of the whole object. The library's
/// cast walks the class tree and compares type names every time, which capability tests over every buff made costly.
template <class To, class From>
requires std::is_polymorphic_v<From> To* CachedCast(From* object) {
    using CachedCastDetail::None;
    if (object == nullptr) return nullptr;
    struct Known {
        const std::type_info* Class = nullptr;
        std::ptrdiff_t Offset = None;
    };
    // The classes asked about most are answered from a small table by the class's address, which costs no hashing;
    // the map behind it keeps every answer, for a class that another displaced.
    constexpr int Bits = 6;
    static thread_local std::array<Known, 1 << Bits> recent{};

    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    Byte* whole =
        static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void, void>*>(object));
    const std::type_info* type = &typeid(*object);
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15u;
    Known& known = recent[(reinterpret_cast<std::uintptr_t>(type) * Spread) >> (64 - Bits)];
    if (known.Class != type) known = {type, CachedCastDetail::OffsetIn<To>(object, type)};
    return known.Offset == None ? nullptr : reinterpret_cast<To*>(whole + known.Offset);
}

} // namespace Quorin

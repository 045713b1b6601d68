#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Quorin {

/// `dynamic_cast` that remembers its answer for each class of object. For one most-derived class the answer never
/// changes: either no `To` is in it, or it lies at a fixed distance from the start of the whole object. The library's
/// cast walks the class tree and compares type names every time, which capability tests over every buff made costly.
template <class To, class From>
requires std::is_polymorphic_v<From> To* CachedCast(From* object) {
    if (object == nullptr) return nullptr;
    /// From the whole object to its `To`; `None` for a class that has none.
    static constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();
    // A cache per thread needs no lock; keys are only looked up, so their order reaches nothing.
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;

    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    Byte* whole =
        static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void, void>*>(object));
    const auto [entry, isNew] = offsets.try_emplace(&typeid(*object), None);
    if (isNew) {
        if (To* found = dynamic_cast<To*>(object)) entry->second = reinterpret_cast<Byte*>(found) - whole;
    }
    return entry->second == None ? nullptr : reinterpret_cast<To*>(whole + entry->second);
}

} // namespace Quorin

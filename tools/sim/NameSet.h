#pragma once

#include <cstddef>
#include <string_view>

#include "framework/collections/NameMap.h"

namespace Quorin::Sim {

/// A set of short names that is asked far more often whether it holds one than it is given a new one: a report notes
/// the ID of every effect as it comes and goes, tens of thousands of times, and nearly always one it has already. It
/// only ever answers whether it holds a name.
class NameSet {
public:
    /// Whether the name was new.
    bool Insert(std::string_view name) {
        if (names.Find(name)) return false;
        names.Set(name, true);
        return true;
    }

    bool Contains(std::string_view name) const { return names.Find(name) != nullptr; }

    std::size_t Size() const { return names.Size(); }

private:
    NameMap<bool> names;
};

} // namespace Quorin::Sim

/*
 * Implements the typed reads, the bounded copy and the text form of the bag.
 */
#include "framework/values/Dbase.h"

#include <algorithm>

#include "framework/values/JsonText.h"

namespace Quorin {

int Dbase::QueryInt(std::string_view key) const {
    const Boxed value = Query(key);
    // The stored type must be exactly `int`: a 64-bit integer throws rather than being narrowed.
    return value.IsNone() ? 0 : value.As<int>();
}

std::optional<std::string> Dbase::QueryString(std::string_view key) const {
    const Boxed value = Query(key);
    if (value.IsNone()) return std::nullopt;
    return value.As<std::string>();
}

void Dbase::CopyTo(std::span<Entry> target, int index) const {
    // Subtracting avoids an overflow of index plus count; a target of 5 with index 3 has room for
    // 2 entries.
    if (index < 0 || Count() > std::ssize(target) - index) throw std::out_of_range("no room for the bag's entries");
    std::ranges::copy(data, target.begin() + index);
}

std::string Dbase::SaveJson(const Dbase& bag) {
    return JsonText::Serialize(bag);
}

} // namespace Quorin

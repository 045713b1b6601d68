#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Table.h"

namespace Quorin {

/// A type that lists its fields with `QUORIN_FIELDS`.
template <class T>
concept Record = requires {
    std::remove_const_t<T>::FieldNames;
};

std::vector<std::string> SplitFieldNames(std::string_view names);

template <Record T>
const std::vector<std::string>& FieldNamesOf() {
    static const std::vector<std::string> names = SplitFieldNames(T::FieldNames);
    return names;
}

/// Calls `visit(name, field)` for each field in turn.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    auto name = FieldNamesOf<std::remove_const_t<T>>().begin();
    record.VisitFields([&](auto&... fields) { (visit(*name++, fields), ...); });
}

/// Calls `visit(field)` with the field of that name; false when there is none.
template <Record T, class Visitor>
bool WithField(T& record, std::string_view name, Visitor&& visit) {
    bool found = false;
    ForEachField(record, [&](const std::string& fieldName, auto& field) {
        if (fieldName != name) return;
        found = true;
        visit(field);
    });
    return found;
}

} // namespace Quorin

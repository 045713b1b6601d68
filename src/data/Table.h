#pragma once

#include <string>
#include <string_view>

#include "framework/OrderedMap.h"

/// Publishes a record's fields, under their own names, as the columns or JSON members that the readers fill.
#define QUORIN_FIELDS(...)                                       \
    static constexpr std::string_view FieldNames = #__VA_ARGS__; \
    template <class Visitor>                                     \
    void VisitFields(Visitor&& visit) {                          \
        visit(__VA_ARGS__);                                      \
    }                                                            \
    template <class Visitor>                                     \
    void VisitFields(Visitor&& visit) const {                    \
        visit(__VA_ARGS__);                                      \
    }

/// Names a row's computed values: a table that has a column of such a name is rejected.
#define QUORIN_COMPUTED(...) static constexpr std::string_view ComputedNames = #__VA_ARGS__;

namespace Quorin {

/// Rows by key, in file order. Seeded draws depend on that order.
template <class Row>
using Table = OrderedMap<std::string, Row>;

template <class Row>
using IntTable = OrderedMap<int, Row>;

/// The row of `key`, or null; the empty key never has one.
template <class Row>
const Row* GetCfg(std::string_view key, const Table<Row>& table) {
    return key.empty() ? nullptr : table.Find(key);
}

template <class Row>
const Row* GetCfg(int key, const IntTable<Row>& table) {
    return table.Find(key);
}

} // namespace Quorin

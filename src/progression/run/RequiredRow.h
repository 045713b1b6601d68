#pragma once

#include <string_view>

#include "data/ConfigManager.h"
#include "framework/Assert.h"

namespace Quorin {

/// A row that a rule cannot do without: its absence throws, naming the table and the key.
template <class Key, class Row>
const Row& RequiredRow(std::string_view name, const OrderedMap<Key, Row>& table, std::type_identity_t<Key> key) {
    const Row* row = table.Find(key);
    FC::Assert(row != nullptr, [&] { return fmt::format("Config/{} has no row {}", name, key); });
    return *row;
}

inline const BattleFixedInfo& ChallengeRow(int index) {
    return RequiredRow("battleeFixed", ConfigManager::Instance().BattleFixedDic, index);
}

} // namespace Quorin

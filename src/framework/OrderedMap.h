#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorin {

/// A map that iterates in insertion order, for wherever order can reach a draw, a tie or a file. As with a vector,
/// adding or removing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool textKeys = std::is_same_v<Key, std::string>;

public:
    using Entry = std::pair<Key, Value>;
    using KeyView = std::conditional_t<textKeys, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries), index(other.index) {}
    OrderedMap(OrderedMap&& other) noexcept : entries(std::move(other.entries)), index(std::move(other.index)) {
        other.Changed();
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries = other.entries;
            index = other.index;
            Changed();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            entries = std::move(other.entries);
            index = std::move(other.index);
            Changed();
            other.Changed();
        }
        return *this;
    }
    ~OrderedMap() = default;

    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const KeyView& key) const {
        const auto position = PositionOf(key);
        return position < entries.size() ? &entries[position].second : nullptr;
    }
    bool Contains(const KeyView& key) const { return Find(key) != nullptr; }

    /// Throws `std::out_of_range` for a missing key.
    Value& At(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const KeyView& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key: " + Describe(key));
    }
    Value GetOr(const KeyView& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws `std::invalid_argument` when the key is already there.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw std::invalid_argument("duplicate key: " + Describe(key));
        return Append(std::move(key), std::move(value));
    }
    /// An existing key keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return Append(std::move(key), std::move(value));
    }
    Value& operator[](const KeyView& key) {
        Value* existing = Find(key);
        return existing ? *existing : Append(Key(key), Value());
    }

    bool Remove(const KeyView& key) {
        const auto position = PositionOf(key);
        if (position == entries.size()) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        Changed();
        index.clear();
        ExtendIndex();
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
        Changed();
    }

    /// Makes room, so that adding up to that many entries allocates nothing past the index.
    void Reserve(std::size_t count) {
        entries.reserve(count);
        Changed();
    }

    /// Changes whenever an entry is added or removed, room is made or the map is assigned, and is never the same for
    /// two maps of a type, so that a reader may keep pointers to entries for as long as it stays. Changing a value in
    /// place leaves it.
    std::uint64_t Revision() const { return revision; }

    int Count() const { return static_cast<int>(entries.size()); }
    bool Empty() const { return entries.empty(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(entries.size());
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

    /// Values may be changed through these, keys may not.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    /// Most maps hold a handful of entries, where a scan beats hashing and allocates nothing.
    static constexpr std::size_t scanLimit = 12;

    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    static std::string Describe(const KeyView& key) {
        if constexpr (textKeys || std::is_arithmetic_v<Key>) {
            return fmt::to_string(key);
        } else if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return "(an object)";
        }
    }

    std::size_t PositionOf(const KeyView& key) const {
        if (!index.empty()) {
            const auto found = index.find(key);
            return found == index.end() ? entries.size() : found->second;
        }
        std::size_t position = 0;
        while (position < entries.size() && !(entries[position].first == key)) ++position;
        return position;
    }

    Value& Append(Key key, Value value) {
        entries.emplace_back(std::move(key), std::move(value));
        Changed();
        ExtendIndex();
        return entries.back().second;
    }

    void ExtendIndex() {
        if (entries.size() <= scanLimit) return;
        for (auto position = index.size(); position < entries.size(); ++position) {
            index.emplace(entries[position].first, position);
        }
    }

    static std::uint64_t NextRevision() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    void Changed() { revision = NextRevision(); }

    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> index;
    std::uint64_t revision = NextRevision();
};

} // namespace Quorin

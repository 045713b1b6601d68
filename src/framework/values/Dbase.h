#pragma once

#include <span>

#include "framework/values/Boxed.h"

namespace Quorin {

/// A string-keyed bag of values of any kind, in insertion order: the payload of a named event.
class Dbase {
public:
    using Entry = std::pair<std::string, Boxed>;

    static constexpr bool IsReadOnly = false;

    virtual ~Dbase() = default;

    /// None when the key is missing. Every other read of a value goes through here.
    virtual Boxed Query(std::string_view key) const { return data.GetOr(key, {}); }

    /// Replaces any earlier value. Every other write goes through here.
    virtual void Set(std::string key, Boxed value) { data.Set(std::move(key), std::move(value)); }
    virtual void SetInt(std::string key, int value) { Set(std::move(key), value); }
    virtual void SetString(std::string key, const std::optional<std::string>& value) { Set(std::move(key), value); }

    /// 0 or none for a missing key; a value of another kind throws `std::bad_any_cast`.
    int QueryInt(std::string_view key) const;
    std::optional<std::string> QueryString(std::string_view key) const;

    Boxed operator[](std::string_view key) const { return ContainsKey(key) ? Query(key) : Boxed(); }

    /// Throws `std::out_of_range` for a missing key.
    Boxed At(std::string_view key) const { return ContainsKey(key) ? Query(key) : data.At(key); }

    void Add(std::string key, Boxed value) { Set(std::move(key), std::move(value)); }
    bool ContainsKey(std::string_view key) const { return data.Contains(key); }
    bool Remove(std::string_view key) { return data.Remove(key); }
    void Clear() { data.Clear(); }

    /// Of an entry only the key is compared.
    void Add(const Entry& entry) { Set(entry.first, entry.second); }
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first); }
    bool Remove(const Entry& entry) { return Remove(entry.first); }

    int Count() const { return data.Count(); }
    std::vector<std::string> Keys() const { return data.Keys(); }
    std::vector<Boxed> Values() const { return data.Values(); }
    void CopyTo(std::span<Entry> target, int index) const;
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    /// The entries as JSON-like text.
    std::string ToString() const { return SaveJson(*this); }
    static std::string SaveJson(const Dbase& bag);

private:
    OrderedMap<std::string, Boxed> data;
};

} // namespace Quorin

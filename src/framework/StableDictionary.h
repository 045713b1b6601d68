#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/OrderedMap.h"

namespace Quorin {

/// An `OrderedMap` that may be changed in the middle of a walk. Its key and value arrays are snapshots, rebuilt only
/// after a change, so walking them every frame allocates nothing.
template <class TKey, class TValue>
class StableDictionary {
public:
    template <class T>
    using Snapshot = std::shared_ptr<const std::vector<T>>;

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return dict.At(key); }
    bool ContainsKey(const TKey& key) const { return dict.Contains(key); }
    int Count() const { return dict.Count(); }

    /// An existing key keeps its place.
    void Set(const TKey& key, TValue value) {
        if (!ContainsKey(key)) keyArr.reset();
        dict.Set(key, std::move(value));
        valueArr.reset();
    }

    bool Remove(const TKey& key) {
        if (!dict.Remove(key)) return false;
        DropSnapshots();
        return true;
    }

    void Clear() {
        dict.Clear();
        DropSnapshots();
    }

    std::vector<TKey> Keys() const { return dict.Keys(); }
    std::vector<TValue> Values() const { return dict.Values(); }

    Snapshot<TKey> KeyArray() const {
        if (!keyArr) keyArr = std::make_shared<std::vector<TKey>>(Keys());
        return keyArr;
    }
    Snapshot<TValue> ValueArray() const {
        if (!valueArr) valueArr = std::make_shared<std::vector<TValue>>(Values());
        return valueArr;
    }

private:
    void DropSnapshots() {
        keyArr.reset();
        valueArr.reset();
    }

    mutable Snapshot<TKey> keyArr;
    mutable Snapshot<TValue> valueArr;
    OrderedMap<TKey, TValue> dict;
};

} // namespace Quorin

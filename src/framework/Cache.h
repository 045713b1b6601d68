#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>

namespace Quorin {

/// A pool of idle objects, handed out oldest first. It does not track what it has handed out.
template <class T>
class Cache {
public:
    explicit Cache(std::function<T()> defaultCreator) : dc(std::move(defaultCreator)) {}

    T Get() {
        if (objs.empty()) return dc();
        T obj = std::move(objs.front());
        objs.pop_front();
        return obj;
    }

    void Put(T obj) { objs.push_back(std::move(obj)); }

    void Reserve(int num) {
        for (int i = 0; i < num; ++i) Put(dc());
    }

    void Clear() { objs.clear(); }

private:
    std::function<T()> dc;
    std::deque<T> objs;
};

/// One `Cache` for each key, whose objects are created from that key.
template <class KT, class VT>
class ClassifiedCache {
public:
    explicit ClassifiedCache(std::function<VT(const KT&)> defaultCreator) : dc(std::move(defaultCreator)) {}
    ClassifiedCache(const ClassifiedCache&) = delete;
    ClassifiedCache& operator=(const ClassifiedCache&) = delete;

    Cache<VT>& MakeSureCache(const KT& type) {
        return cache.try_emplace(type, [this, type] { return dc(type); }).first->second;
    }

    VT Get(const KT& type) { return MakeSureCache(type).Get(); }
    void Put(const KT& t, VT obj) { MakeSureCache(t).Put(std::move(obj)); }
    void Reserve(const KT& type, int num) { MakeSureCache(type).Reserve(num); }
    void Clear() { cache.clear(); }

private:
    std::map<KT, Cache<VT>> cache;
    std::function<VT(const KT&)> dc;
};

} // namespace Quorin

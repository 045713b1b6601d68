#pragma once

#include <concepts>

#include "battle/Forward.h"

namespace Quorin {

/// A pointer to something in a skirmish. While the skirmish replays a step, it points to the replay's own copy.
template <class T>
class Actor {
public:
    Actor() = default;
    Actor(T* played, T* replayed, const bool* replaying) : played(played), replayed(replayed), replaying(replaying) {}
    template <std::derived_from<T> Derived>
    Actor(const Actor<Derived>& other) : Actor(other.played, other.replayed, other.replaying) {}

    T* Get() const { return replaying && *replaying ? replayed : played; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    template <class>
    friend class Actor;

    T* played = nullptr;
    T* replayed = nullptr;
    const bool* replaying = nullptr;
};

using Unit = Actor<Warrior>;

} // namespace Quorin

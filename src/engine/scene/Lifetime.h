#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Quorin {

/// What nodes and behaviours share: they are destroyed at some point in a frame, but freed only at its end.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    bool IsDestroyed() const { return !life; }
    /// Runs `action` on destruction, also if this was never active.
    void WhenDestroyed(std::function<void()> action) { lastActions.push_back(std::move(action)); }

protected:
    Mortal() = default;
    ~Mortal() = default;

    void EndLife();

private:
    template <class>
    friend class Weak;

    std::shared_ptr<void> life = std::make_shared<char>();
    std::vector<std::function<void()>> lastActions;
};

[[noreturn]] void ThrowDestroyed();

/// A pointer to a node or a behaviour that turns null when that is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target(target) {
        if (target) life = static_cast<const Mortal*>(target)->life;
    }

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }

    /// Both throw when there is nothing.
    T* operator->() const {
        if (life.expired()) ThrowDestroyed();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

} // namespace Quorin

#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Quorin {

/// Base of an object that has an owner like any other, yet is reached from everywhere through `T::Instance()`.
/// The newest living object (a copy counts) is the instance, so a test can put its own in front of a shared one.
template <class T>
class SingleInstance {
public:
    static bool HasInstance() { return newest != nullptr; }

    static T& Instance() {
        if (!newest) [[unlikely]]
            NoInstance();
        return static_cast<T&>(*newest);
    }

protected:
    SingleInstance() {
        Living().push_back(this);
        newest = this;
    }
    SingleInstance(const SingleInstance&) : SingleInstance() {}
    SingleInstance& operator=(const SingleInstance&) { return *this; }
    ~SingleInstance() {
        auto& living = Living();
        std::erase(living, this);
        newest = living.empty() ? nullptr : living.back();
    }

private:
    [[noreturn]] static void NoInstance() { throw std::logic_error(std::string("no instance of ") + typeid(T).name()); }

    /// The back of `Living()`, kept beside it: the rules ask for some instances at every skill they make, and a
    /// read of one word spares the guard of the list and its two ends.
    static inline SingleInstance* newest = nullptr;

    static std::vector<SingleInstance*>& Living() {
        static std::vector<SingleInstance*> living;
        return living;
    }
};

} // namespace Quorin

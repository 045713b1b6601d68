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
    static bool HasInstance() { return !Living().empty(); }

    static T& Instance() {
        if (!HasInstance()) throw std::logic_error(std::string("no instance of ") + typeid(T).name());
        return static_cast<T&>(*Living().back());
    }

protected:
    SingleInstance() { Living().push_back(this); }
    SingleInstance(const SingleInstance&) : SingleInstance() {}
    SingleInstance& operator=(const SingleInstance&) { return *this; }
    ~SingleInstance() { std::erase(Living(), this); }

private:
    static std::vector<SingleInstance*>& Living() {
        static std::vector<SingleInstance*> living;
        return living;
    }
};

} // namespace Quorin

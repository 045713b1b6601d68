#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Quorin {

/// How a request ended. By the time its sender hears, the client's copy of the profile has followed the server's.
template <class T = std::monostate>
struct Reply {
    bool Accepted = false;
    /// The key of a refusal, from the requests that give one.
    std::string Reason;
    /// What the rule gave, if it was accepted.
    T Value{};

    explicit operator bool() const { return Accepted; }
};

/// May be empty. The copies stay in step whatever it does, so a view need only guard against its own end.
template <class T = std::monostate>
using OnReply = std::function<void(const Reply<T>&)>;

} // namespace Quorin

#pragma once

#include <exception>
#include <string>

namespace Quorin {

/// The message of the exception that `action` throws, or a text that says it threw none.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

} // namespace Quorin

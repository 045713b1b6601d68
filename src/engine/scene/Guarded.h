#pragma once

#include <exception>

#include "framework/Log.h"

namespace Quorin {

/// Runs a callback of the game's. A failure is logged, and costs no more than the rest of that callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Quorin

/*
 * Ends the life of a scene object: its Weak pointers turn null before its last actions run, one
 * after another.
 */
#include "engine/scene/Lifetime.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Guarded.h"

namespace Quorin {

void Mortal::EndLife() {
    life.reset();
    for (const auto& action : std::exchange(lastActions, {})) Guarded(action);
}

void ThrowDestroyed() {
    throw std::logic_error("use of a scene object that is missing or destroyed");
}

} // namespace Quorin

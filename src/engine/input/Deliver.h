#pragma once

#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"

namespace Quorin {

/// Calls the method on every enabled behaviour of the node that has it.
template <class Handler, class... Params, class... Args>
void Deliver(Node* node, void (Handler::*method)(Params...), const Args&... args) {
    if (!node) return;
    for (std::size_t i = 0, count = node->Behaviours().size(); i < count; ++i) {
        Behaviour* behaviour = node->Behaviours()[i].get();
        auto* handler = dynamic_cast<Handler*>(behaviour);
        if (handler && behaviour->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(args...); });
    }
}

/// The nearest node, from this one upwards, with an enabled behaviour of that kind.
template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& behaviour : node->Behaviours())
            if (behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour.get())) return node;
    return nullptr;
}

} // namespace Quorin

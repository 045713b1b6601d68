#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "framework/routines/Routine.h"

namespace Quorin {

namespace Async {

/// Runs the routine and those nested in it to their end, waiting for nothing.
inline void Async2Sync(Routine asyncAct) {
    while (asyncAct.StepNested()) {
    }
}

} // namespace Async

/// Calls methods one after another. One that returns a `Routine` holds the rest up until that routine has ended.
template <class... Args>
class AsyncCalleeChain {
public:
    template <class Object, class Class, class Method>
    void Add(Object* object, Method Class::*method) {
        Callee added{static_cast<Class*>(object), method};
        auto call = [object, method](Args&... args) { return (object->*method)(args...); };
        if constexpr (std::is_same_v<std::invoke_result_t<decltype(call), Args&...>, Routine>) {
            added.Timed = call;
        } else {
            added.Plain = call;
        }
        callee.push_back(std::move(added));
    }

    /// Takes the earliest of duplicates.
    template <class Object, class Class, class Method>
    void Del(Object* object, Method Class::*method) {
        const auto found = std::ranges::find_if(callee, [&](const Callee& candidate) {
            const auto* stored = std::any_cast<Method Class::*>(&candidate.Operation);
            return candidate.Target == static_cast<Class*>(object) && stored != nullptr && *stored == method;
        });
        if (found != callee.end()) callee.erase(found);
    }

    /// Runs the callees that the chain holds at the routine's first step, so the chain must live until then.
    Routine Invoke(Args... args) const {
        const std::vector<Callee> snapshot = callee;
        for (const Callee& next : snapshot) {
            if (next.Timed) {
                co_yield next.Timed(args...);
            } else {
                next.Plain(args...);
            }
        }
    }

private:
    struct Callee {
        const void* Target;
        std::any Operation;
        std::function<void(Args&...)> Plain;
        std::function<Routine(Args&...)> Timed;
    };

    std::vector<Callee> callee;
};

} // namespace Quorin

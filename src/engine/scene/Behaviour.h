#pragma once

#include <functional>
#include <optional>

#include "engine/render/Geometry.h"
#include "engine/scene/Lifetime.h"
#include "framework/Event.h"

namespace Quorin {

class Node;
class Routine;
class RunningRoutine;

/// Code attached to a node. An exception that leaves one of its callbacks is logged, and the frame goes on.
class Behaviour : public Mortal {
public:
    virtual ~Behaviour() = default;

    /// Throws before the behaviour is on a node, as in its constructor or its layout function.
    Node& GetNode() const;
    bool IsOnNode() const { return node != nullptr; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine to its first pause now. It stops when the node is deactivated; on an inactive node it is
    /// refused with a warning. See "engine/scene/Routines.h".
    Weak<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` in a later frame, even if the node is inactive by then, unless this is destroyed first.
    void Invoke(float delaySeconds, std::function<void()> action);
    void CancelInvokes();

    /// Subscribes until this is destroyed.
    template <class... Args, class Class, class Method>
    void Listen(Event<Args...>& event, Method Class::*method) {
        subscriptions.Listen(event, static_cast<Class*>(this), method);
    }
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function) {
        subscriptions.Listen(event, std::move(function));
    }

protected:
    /// Once, when the node first becomes active, enabled or not. The behaviours of its children have had theirs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate(float /*step*/) {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// After all updates, routines and tweens of the frame.
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. The node's children are still whole.
    virtual void OnDestroy() {}
    /// The window has lost the keyboard focus or regained it.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The size that this would give a node which fits its content. Call `Node::InvalidateLayout` when it changes.
    virtual std::optional<Vector2> ContentSize(float /*maxWidth*/) { return std::nullopt; }

private:
    friend class Layouter;
    friend class Node;
    friend class Scene;

    /// Makes the calls that a change of the node's or its own state is due.
    void CatchUp();
    void Destroy();

    Node* node = nullptr;
    Subscriptions subscriptions;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool listed = false;
};

} // namespace Quorin

/*
 * Turns changes of a behaviour's own switch and of its node's activity into callbacks, and files
 * its routines and delayed calls with the scene's scheduler under itself. CatchUp compares the
 * state that is due with the one remembered, so calling it when nothing has changed does nothing.
 */
#include "engine/scene/Behaviour.h"

#include <stdexcept>

#include "engine/scene/Guarded.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace Quorin {

Node& Behaviour::GetNode() const {
    if (!node) throw std::logic_error("the behaviour is not on a node yet");
    return *node;
}

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    if (node) CatchUp();
}

Weak<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    if (GetNode().IsActiveInScene()) return Scene::Instance().scheduler->Start(*this, std::move(routine));
    Log::Warning("a routine cannot start on the inactive node " + node->Path());
    return {};
}

void Behaviour::StopAllRoutines() {
    Scene::Instance().scheduler->StopRoutines(*this);
}

void Behaviour::Invoke(float delaySeconds, std::function<void()> action) {
    Scene::Instance().scheduler->Delay(*this, delaySeconds, std::move(action));
}

void Behaviour::CancelInvokes() {
    Scene::Instance().scheduler->CancelCalls(*this);
}

// Any callback may switch the node again, so each step looks at the state afresh.
void Behaviour::CatchUp() {
    if (!created && node->IsActiveInScene()) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldRun = enabled && node->IsActiveInScene();
    if (running == shouldRun) return;
    // Stored before the callback, so that an OnEnable which calls SetEnabled(false) comes back
    // here, sees a change and gets its OnDisable.
    running = shouldRun;
    // Only the first enabling adds it to the scene's list; later ones find `listed` already true.
    if (running && !std::exchange(listed, true)) Scene::Instance().behaviours.push_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::Destroy() {
    if (created) Guarded([this] { OnDestroy(); });
    subscriptions.Clear();
    EndLife();
}

} // namespace Quorin

/*
 * Keeps event addresses and nodes by target name, and turns names into event restrictions on
 * `OpManager`. Each wait set here carries a listener from `UntilDone`, which runs the step
 * callback and then takes itself off the gate at the first operation reported as done.
 */
#include "client/shell/input/GuideManager.h"

#include <fmt/format.h>

#include "client/shell/input/OpDefine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

OpedListener UntilDone(GuideManager::StepCallback callback, bool logged) {
    // The function holds itself weakly, since a strong reference would make a cycle that is never
    // freed. `CheckOpValid` calls it from its own copy of the list, so `lock` still succeeds after
    // the callback has reset the gate.
    const auto listener = std::make_shared<std::function<void(OpEvent, bool)>>();
    *listener = [self = std::weak_ptr(listener), callback = std::move(callback), logged](OpEvent event, bool done) {
        const std::size_t hash = std::hash<const void*>()(&callback);
        if (logged) Log::Info(fmt::format("{}{}", done ? " action invoke " : " action flase", hash));
        if (!done) return;
        if (callback) callback(event);
        OpManager::Instance().RemoveOpedListener(self.lock());
    };
    return listener;
}

} // namespace

void GuideManager::Add(const std::string& name, OpEvent event, Node& position) {
    targets.insert_or_assign(name, Target{event, &position});
}

void GuideManager::AddGuideTarget(const std::string& name, const Button& button) {
    Add(name, &button.Clicked, button.GetNode());
}

Node* GuideManager::GetGuideTargetPos(const std::string& name) const {
    const auto found = targets.find(name);
    if (found != targets.end() && found->second.Position) return found->second.Position;
    Log::Info("can not find guide op target " + name);
    return nullptr;
}

OpEvent GuideManager::GetGuideTarget(const std::string& name) const {
    // Checking the node first means that `at` finds the name, and that the address of an event
    // that died with its node is not returned.
    return GetGuideTargetPos(name) ? targets.at(name).Event : nullptr;
}

void GuideManager::SetGuideTarget(const std::string& name, bool overwrite, StepCallback callback, OpFilter filter) {
    OpManager::Instance().SetOnlyEvent(GetGuideTarget(name), overwrite, UntilDone(std::move(callback), false),
                                       std::move(filter));
}

void GuideManager::SetGuideTargetWithMultFilter(const std::vector<std::string>& names, bool overwrite,
                                                StepCallback callback, MultTargetDelegate filter) {
    std::vector<OpEvent> events;
    // An unknown name adds null, which matches no raised event, so the other names still work.
    for (const std::string& name : names) events.push_back(GetGuideTarget(name));
    OpManager::Instance().SetMultOnlyEvent(events, overwrite, UntilDone(std::move(callback), true), std::move(filter));
}

void GuideManager::SetGuideNone() {
    OpManager::Instance().SetOnlyValidOp(OpDefine::NoneOp, true);
}

} // namespace Quorin

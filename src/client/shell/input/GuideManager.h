#pragma once

#include "client/shell/input/OpManager.h"
#include "engine/scene/Lifetime.h"
#include "framework/components/Component.h"

namespace Quorin {

/// The controls that the tutorial can point at, by name, and its ways of closing the gate to all else.
class GuideManager final : public Component, public SingleInstance<GuideManager> {
public:
    using MultTargetDelegate = MultTargetFilter;
    /// Runs once, after the operation that completes the wait.
    using StepCallback = std::function<void(OpEvent)>;

    /// Replaces an earlier target of that name. `event` must last as long as `position`.
    template <class... Args>
    void AddGuideTarget(const std::string& name, const Event<Args...>& event, Node& position) {
        Add(name, &event, position);
    }
    void AddGuideTarget(const std::string& name, const Button& button);

    /// Null, after a line in the log, for a name that nothing living has.
    Node* GetGuideTargetPos(const std::string& name) const;
    OpEvent GetGuideTarget(const std::string& name) const;

    /// An unknown name admits nothing.
    void SetGuideTarget(const std::string& name, bool overwrite, StepCallback callback = {}, OpFilter filter = {});
    void SetGuideTargetWithMultFilter(const std::vector<std::string>& names, bool overwrite, StepCallback callback,
                                      MultTargetDelegate filter);
    /// Refuses every gated operation.
    void SetGuideNone();

private:
    struct Target {
        OpEvent Event;
        Weak<Node> Position;
    };

    void Add(const std::string& name, OpEvent event, Node& position);

    std::map<std::string, Target> targets;
};

} // namespace Quorin

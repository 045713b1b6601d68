#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/screens/codex/InstructionInfo.h"
#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Keeps the record of the first-time hints that have been shown. It lives on a node of the scene.
class InstructionManager final : public Behaviour, public SingleInstance<InstructionManager> {
public:
    /// Null until the first frame.
    std::shared_ptr<Quorin::InstructionInfo> InstructionInfo;

    /// Marks a moment at which a first-time hint could be offered. None is offered yet.
    static void TryEnterInstruction(std::string_view /*instruction*/) {}
    /// Records the hint as shown.
    void FinishInstruction(const std::string& instruction);

protected:
    void OnStart() override;
};

} // namespace Quorin

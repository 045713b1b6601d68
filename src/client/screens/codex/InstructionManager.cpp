/*
 * Loads the shown hints at the start and saves after each new one; a hint finished before loading
 * or already listed is ignored.
 */
#include "client/screens/codex/InstructionManager.h"

#include <algorithm>

namespace Quorin {

void InstructionManager::OnStart() {
    InstructionInfo = Quorin::InstructionInfo::LoadInfo();
}

void InstructionManager::FinishInstruction(const std::string& instruction) {
    if (!InstructionInfo || std::ranges::find(InstructionInfo->Trigger, instruction) != InstructionInfo->Trigger.end())
        return;
    InstructionInfo->Trigger.push_back(instruction);
    InstructionInfo->SaveInfo();
}

} // namespace Quorin

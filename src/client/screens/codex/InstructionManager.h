#pragma once

#include <string_view>

namespace Quorin::InstructionManager {

/// Marks a moment at which a first-time hint could be offered. None is.
inline void TryEnterInstruction(std::string_view /*instruction*/) {}

} // namespace Quorin::InstructionManager

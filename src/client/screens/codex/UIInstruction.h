#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIInstruction final : public UIContent {
public:
    void EnterUIInstruction() {}
    void EnterUIInstructionWithPostion(const std::string& /*l1Title*/, const std::string& /*l2Title*/, int /*page*/) {}
};

} // namespace Quorin

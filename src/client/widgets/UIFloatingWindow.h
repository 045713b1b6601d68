#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIFloatingWindow final : public UIContent {
public:
    void ShowGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos);
    void ShowWhiteGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos);
    void HideGeneral();
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class SuccessAni final : public UIContent {
public:
    void ShowAni(const std::string& tip, Action afterClose, bool withStar);
};

} // namespace Quorin

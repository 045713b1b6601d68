#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

enum class GameTip;

class GameTips final : public UIContent {
public:
    void ShowGameTip(GameTip tip);
    void ClearGameTip();
};

} // namespace Quorin

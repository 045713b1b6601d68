/*
 * A screen that does nothing on entry and ignores its argument.
 */
#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class TaskScene final : public UIContent {
public:
    void EnterScene(bool /*cangetReward*/) {}
};

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class TrainingCamp final : public UIContent {
public:
    void EnterScene() {}
};

} // namespace Quorin

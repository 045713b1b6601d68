/*
 * A view whose wait mask call does nothing, whichever value it gets.
 */
#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class NetView final : public UIContent {
public:
    void ShowNetWait(bool /*wait*/) {}
};

} // namespace Quorin

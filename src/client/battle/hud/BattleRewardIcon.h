#pragma once

#include "client/shell/views/UIContent.h"
#include "data/Enums.h"

namespace Quorin {

class BattleRewardIcon final : public UIContent {
public:
    void SetRaise(RaiseRes, int) {}
    void SetCurrency(CurrencyType, int) {}
};

} // namespace Quorin

/*
 * Shows one picture with its amount; the resource setter and the currency setter both end in the
 * private Show, so the two kinds are drawn alike.
 */
#pragma once

#include "client/shell/views/UIContent.h"
#include "data/Enums.h"

namespace Quorin {

/// One reward of a battle's result.
class BattleRewardIcon final : public UIContent {
public:
    Image* IconImg = nullptr;
    Text* NumText = nullptr;

    void SetRaise(RaiseRes resource, int amount);
    void SetCurrency(CurrencyType currency, int amount);

private:
    void Show(const std::string& name, int amount);
};

Node& BattleRewardIconLayout(BattleRewardIcon& view);

} // namespace Quorin

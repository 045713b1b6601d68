/*
 * Builds the sprite's path from the enumerator's name, so a resource or currency needs a picture
 * of that name under UI/GeneralFrame, and writes the amount in NumText.
 */
#include "client/battle/hud/BattleRewardIcon.h"

#include "client/shell/media/ResMgrEx.h"
#include "engine/text/Text.h"

namespace Quorin {

void BattleRewardIcon::SetRaise(RaiseRes resource, int amount) {
    Show(EnumName(resource), amount);
}

void BattleRewardIcon::SetCurrency(CurrencyType currency, int amount) {
    Show(EnumName(currency), amount);
}

void BattleRewardIcon::Show(const std::string& name, int amount) {
    ResMgrEx::SetImg(*IconImg, "UI/GeneralFrame/" + name, *this);
    NumText->SetNumber(amount);
}

} // namespace Quorin

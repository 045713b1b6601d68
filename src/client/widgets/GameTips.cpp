#include "client/widgets/GameTips.h"

namespace Quorin {

void GameTips::ShowGameTip(GameTip) {}

void GameTips::ClearGameTip() {}

} // namespace Quorin

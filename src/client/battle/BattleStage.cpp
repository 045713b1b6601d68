/*
 * Defines the battle stage's methods with empty bodies: calling them changes nothing.
 */
#include "client/battle/BattleStage.h"

namespace Quorin {

void BattleStage::Build(BattlePVERoomClient&) {}

void BattleStage::StartPreparing() {}

void BattleStage::SetPlayBattleAni(bool) {}

} // namespace Quorin

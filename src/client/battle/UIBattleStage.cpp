/*
 * Defines the queueing method with an empty body, ignoring both arguments.
 */
#include "client/battle/UIBattleStage.h"

namespace Quorin {

void UIBattleStage::QueueBattleResult(const BattleOutcome&, Action) {}

} // namespace Quorin

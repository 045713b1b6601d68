/*
 * Defines the event setup with an empty body: it subscribes to nothing.
 */
#include "client/battle/BattleStageOnEvents.h"

namespace Quorin {

void BattleStageOnEvents::SetupEventHandler(BattleStage&, BattlePVERoomClient&) {}

} // namespace Quorin

#pragma once

namespace Quorin {

class BattleStage;

namespace BattleStageOnEvents {

/// Turns the notices of the stage's battle into steps of its queue, until the stage is cleared. Call it once, after
/// `BattleStage::Build`.
void SetupEventHandler(BattleStage& stage);

} // namespace BattleStageOnEvents
} // namespace Quorin

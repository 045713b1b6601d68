#pragma once

namespace Quorin {

class BattlePVERoomClient;
class UIBattleStage;

namespace BattleStageUIOnEvents {

/// Connects the battle's notices and the input layers to the HUD, until the stage is cleared. The rules raise their
/// notices long before they are seen, so those become steps of the animation queue; the layers are answered at once.
void SetupEventHandler(UIBattleStage& ui, BattlePVERoomClient& room);

} // namespace BattleStageUIOnEvents
} // namespace Quorin

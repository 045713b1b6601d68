/*
 * Declares a free function that takes a stage and its room.
 */
#pragma once


namespace Quorin {

class BattleStage;
class BattlePVERoomClient;

namespace BattleStageOnEvents {

void SetupEventHandler(BattleStage& stage, BattlePVERoomClient& room);

}

} // namespace Quorin

#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class BattlePVERoomClient;

class BattleStage final : public Behaviour, public SingleInstance<BattleStage> {
public:
    void Build(BattlePVERoomClient& room);
    void StartPreparing();
    /// Hands the setting to the animation queue.
    void SetPlayBattleAni(bool play);
};

Node& BattleStageLayout(BattleStage& view);

} // namespace Quorin

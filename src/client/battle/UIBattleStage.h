#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

struct BattleOutcome;

class UIBattleStage final : public UIContent {
public:
    /// Appends to the animation queue a step that calls `OnBattleResult` and then `done`.
    void QueueBattleResult(const BattleOutcome& outcome, Action done);
};

} // namespace Quorin

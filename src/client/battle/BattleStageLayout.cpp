/*
 * Returns an empty box and does not use the stage.
 */
#include "client/battle/BattleStage.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& BattleStageLayout(BattleStage&) {
    return Box();
}

} // namespace Quorin

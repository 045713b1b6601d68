/*
 * Splits a round number into tens and units, one picture each, so that 7 shows 0 and 7.
 */
#include "client/battle/stage/SetRoundForAni.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"

namespace Quorin {

void SetRoundForAni::SetRound(int value) {
    if (!AniFinished) return;
    round = value;
    Num1->SetSprite(fmt::format("UI/RoundAnimation/{}", value / 10));
    Num2->SetSprite(fmt::format("UI/RoundAnimation/{}", value % 10));
    AniFinished = false;
}

} // namespace Quorin

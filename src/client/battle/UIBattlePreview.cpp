/*
 * Defines both preview methods with empty bodies: neither keeps any state.
 */
#include "client/battle/UIBattlePreview.h"

namespace Quorin {

void UIBattlePreview::SetRoom(BattlePVERoomClient&) {}

void UIBattlePreview::EnterUIBattlePreview() {}

} // namespace Quorin

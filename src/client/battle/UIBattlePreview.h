/*
 * Declares a preview view that is given its room by reference and has no fields of its own.
 */
#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class BattlePVERoomClient;

class UIBattlePreview final : public UIContent {
public:
    void SetRoom(BattlePVERoomClient& room);
    void EnterUIBattlePreview();
};

Node& UIBattlePreviewLayout(UIBattlePreview& view);

} // namespace Quorin

#pragma once

#include "client/battle/hud/InfoPanels.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class BattlePVERoomClient;
class BattleStage;
class TrialEffectRow;
class WinLoseCondition;

/// What lies over the stage while the heroes are deployed.
class UIBattlePreview final : public UIContent, public InfoPanels {
public:
    TrialEffectRow* PassiveContainer = nullptr;
    Button *EnterBattleBtn = nullptr, *ReturnPrepareBtn = nullptr;
    Quorin::WinLoseCondition* WinLoseCondition = nullptr;

    BattleStage* Stage = nullptr;
    /// Null once the player has turned back.
    BattlePVERoomClient* Room = nullptr;

    void SetRoom(BattlePVERoomClient& room) { Room = &room; }
    void EnterUIBattlePreview();
    void Refresh();
    void OnMapObjSelected(BattleMapObj* obj) const { ShowInfoPanel(obj); }
    void Click_EnterBattleBtn();
    void Click_ReturnPrepareBtn();

private:
    void OnCreate() override;
    /// It stays loaded while the battle that it showed is freed.
    void OnDisable() override;
};

Node& UIBattlePreviewLayout(UIBattlePreview& view);

} // namespace Quorin

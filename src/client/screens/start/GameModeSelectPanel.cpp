/*
 * Keeps the choice between two modes in onHardMode and hands it to the callback on confirmation;
 * closing the panel reports nothing.
 */
#include "client/screens/start/GameModeSelectPanel.h"

#include "client/shell/View.h"

namespace Quorin {

void GameModeSelectPanel::OnCreate() {
    AddClickOp(*NormalBtn, [this] { Select(false); });
    AddClickOp(*HardCoreBtn, [this] { Select(true); });
    AddClickOp(*ConfirmBtn, [this] {
        // DataIndex is read only now, so the opener may set it after OnCreate.
        if (Action_SelectGameMode) Action_SelectGameMode(DataIndex, onHardMode);
        UIViewManager::Ins().CloseUIView(*this);
    });
    AddClickOp(*CloseBtn, [this] { UIViewManager::Ins().CloseUIView(*this); });
    // Brings the marks and the text into line with the flag's starting value.
    Select(onHardMode);
}

void GameModeSelectPanel::Select(bool hardCore) {
    onHardMode = hardCore;
    SelectNormalObj->SetActive(!hardCore);
    SelecetHardCoreObj->SetActive(hardCore);
    InfoTxt->SetPhrase(hardCore ? "HardCoreGameModeIntroduce" : "NormalGameModeIntroduce");
}

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Asks whether a new profile is a normal or a hard-core one.
class GameModeSelectPanel final : public UIContent {
public:
    Button* NormalBtn = nullptr;
    Button* HardCoreBtn = nullptr;
    Button* ConfirmBtn = nullptr;
    Button* CloseBtn = nullptr;
    Text* InfoTxt = nullptr;
    Node* SelectNormalObj = nullptr;
    Node* SelecetHardCoreObj = nullptr;
    std::function<void(int slot, bool hardCore)> Action_SelectGameMode;
    int DataIndex = 0;

private:
    void OnCreate() override;
    void Select(bool hardCore);

    bool onHardMode = false;
};

Node& GameModeSelectPanelLayout(GameModeSelectPanel& view);

} // namespace Quorin

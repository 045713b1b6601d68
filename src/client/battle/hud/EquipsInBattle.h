#pragma once

#include <vector>

#include "battle/Forward.h"
#include "client/shell/views/NetworkedView.h"

namespace Quorin {

class EquipIcon;
class EquipInfo;

/// Shows the pieces that the run has equipped, of which there must be one.
class EquipsInBattle final : public NetworkedView {
public:
    Quorin::EquipInfo* EquipInfo = nullptr;
    Node* EquipList = nullptr;
    Button* CloseBtn = nullptr;
    std::vector<EquipIcon*> EquipIcons;

    void ShowEquipsInBattle();
    void SelectEquip(const EquipPtr& piece);
    void Close();

private:
    void OnCreate() override;
};

Node& EquipsInBattleLayout(EquipsInBattle& view);

} // namespace Quorin

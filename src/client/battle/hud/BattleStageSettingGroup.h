#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// The undo button, and the menu that folds out beside it.
class BattleStageSettingGroup final : public UIContent {
public:
    Button *SwichBtn = nullptr, *RestartBattleBtn = nullptr, *TimeBackBtn = nullptr, *SettingBtn = nullptr,
           *EquipBtn = nullptr, *InstructionBtn = nullptr, *GalleryBtn = nullptr, *BgBtn = nullptr;
    Node* ChildBtns = nullptr;
    Action OnReBattle, OnShowEquip;

    /// Folds the menu.
    void Init();
    void Switch();
    /// Asks first.
    void ReBattle();
    static void StartTimeBack();
    static void Setting();
    void ShowEquip() const;

private:
    void OnCreate() override;
};

Node& BattleStageSettingGroupLayout(BattleStageSettingGroup& view);

} // namespace Quorin

#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"
#include "data/Enums.h"

namespace Quorin {

class EquipInfo;
class EquipListWithTopElems;
class GeneralFrame;
class PlayerInfo;

/// Before a battle: the five slots above the pieces that fit the selected one, beside the details of a piece.
class UIEquipInfo final : public UIContent {
public:
    Quorin::EquipInfo* EquipInfo = nullptr;
    EquipListWithTopElems* EquipList = nullptr;
    GeneralFrame* Frame = nullptr;

    std::string ToModuleName() const override { return "Equip"; }

    /// The opener then sets the current piece.
    void EnterUIEquipInfo(int slot);

    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);
    const EquipPtr& CurrentEquip() const { return currentEquip; }
    /// Null keeps the piece that was shown, or finds one to show.
    void SetCurrentEquip(EquipPtr equip);
    int CurrentSelectedEquippedPos() const;
    void SetCurrentSelectedEquippedPos(int slot);
    EquipType CurrentSelectType() const;

    void SelEquippedPos(int slot);
    /// Puts the piece into the selected slot, and then runs `refresh`; null empties the slot.
    void SelEquip(EquipPtr equip, Action refresh);
    void Close();

private:
    void OnCreate() override;
    void OnStart() override;
    /// In the run's order.
    std::vector<EquipPtr> PiecesOf(EquipType type) const;
    void ShowSlots();

    std::shared_ptr<PlayerInfo> playerInfo;
    EquipPtr currentEquip;
};

Node& UIEquipInfoLayout(UIEquipInfo& view);

} // namespace Quorin

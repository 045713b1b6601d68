#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "progression/requests/Reply.h"

namespace Quorin {

class EquipList;
class GeneralFrame;
class PlayerInfo;

/// A destiny card's service for equipment: all the run's pieces, beside the one that is worked on.
class UIEquipOps final : public UIContent {
public:
    GeneralFrame* Frame = nullptr;
    Quorin::EquipInfo* EquipInfo = nullptr;
    Quorin::EquipList* EquipList = nullptr;
    /// Stands in for the details while the run has no equipment.
    Node* EmptyTip = nullptr;

    std::string ToModuleName() const override { return "Equip"; }

    void EnterUIEquipOps(Quorin::EquipInfo::EquipInfoMode mode);

    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);
    const std::vector<EquipPtr>& GetEquips() const;
    void SetEquips(std::vector<EquipPtr> equips);
    const EquipPtr& GetEquip() const { return equip; }
    /// Null stands for the run's first piece.
    void SetEquip(EquipPtr value);

    void OnSelEquip(EquipPtr value) { SetEquip(std::move(value)); }
    void DoEnchan(int slot);
    void DoRefore(int slot);
    void OnEquipExchange();
    void OnClickNextBtn();

private:
    void OnCreate() override;
    /// What follows an enchantment or a reforge of the selected piece.
    OnReply<> ShowWork(const std::string& successTip);

    std::shared_ptr<PlayerInfo> playerInfo;
    EquipPtr equip;
};

Node& UIEquipOpsLayout(UIEquipOps& view);

} // namespace Quorin

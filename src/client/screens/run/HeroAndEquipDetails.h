#pragma once

#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/heroes/HeroDetails.h"

namespace Quorin {

/// A popup for reading about one hero or one piece of equipment.
class HeroAndEquipDetails final : public UIContent {
public:
    Quorin::EquipInfo* EquipInfo = nullptr;
    Quorin::HeroDetails* HeroDetails = nullptr;
    Button* CloseBtn = nullptr;

    Quorin::HeroDetails::HeroDetailMode heroDetailMode = Quorin::HeroDetails::HeroDetailMode::Normal;
    Quorin::EquipInfo::EquipInfoMode equipInfoMode = Quorin::EquipInfo::EquipInfoMode::Normal;
    /// The run that the element belongs to, if any.
    std::shared_ptr<PlayerInfo> Playerinfo;
    Action Action_Exit;

    void EnterScene(TrialElemPtr info, std::shared_ptr<PlayerInfo> run);
    void SetInfo(TrialElemPtr info);
    void Refresh();
    void RuneClick(int slot);
    void Close();

private:
    void OnCreate() override;

    TrialElemPtr Info;
};

Node& HeroAndEquipDetailsLayout(HeroAndEquipDetails& view);

} // namespace Quorin

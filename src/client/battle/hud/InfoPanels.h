#pragma once

#include "battle/Forward.h"

namespace Quorin {

class MapPropInfo;
class WarriorAvatarInBattle;

namespace Ui {
class Element;
}

/// The panels of the player's units, of other units and of map items. They share a corner, so one shows at a time.
struct InfoPanels {
    WarriorAvatarInBattle* HeroAvatar = nullptr;
    WarriorAvatarInBattle* EnemyAvatar = nullptr;
    MapPropInfo* PropInfo = nullptr;

    /// False, with all three hidden, for null and for what has no panel.
    bool ShowInfoPanel(BattleMapObj* obj) const;
    void HideInfoPanels() const;
    void ForgetShownObjects() const;
};

Ui::Element InfoPanelsLayout(InfoPanels& panels);

} // namespace Quorin

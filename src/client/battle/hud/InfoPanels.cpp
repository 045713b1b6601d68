/*
 * Fills and shows whichever of the three corner panels suits a map object, and builds those panels
 * hidden in one bottom-left corner. ShowInfoPanel hides all three before it picks one, so moving
 * from one object to another can't leave two of them overlapping.
 */
#include "client/battle/hud/InfoPanels.h"

#include "battle/map/ItemOnMap.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/MapPropInfo.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/shell/views/UIExt.h"
#include "client/theme/Theme.h"

namespace Quorin {

// Any Hero goes to HeroAvatar whatever its team, and so does any other unit of the player's team.
// The remaining units go to EnemyAvatar.
bool InfoPanels::ShowInfoPanel(BattleMapObj* obj) const {
    HideInfoPanels();
    if (Warrior* unit = As<Warrior>(obj))
        UIExt::Show(Is<Hero>(unit) || unit->Team == Teams::Player ? *HeroAvatar : *EnemyAvatar).ShowInfo(unit);
    else if (const ItemOnMap* item = As<ItemOnMap>(obj))
        UIExt::Show(*PropInfo).SetInfo(*item);
    else
        return false;
    return true;
}

void InfoPanels::HideInfoPanels() const {
    UIExt::Hide(HeroAvatar);
    UIExt::Hide(EnemyAvatar);
    UIExt::Hide(PropInfo);
}

void InfoPanels::ForgetShownObjects() const {
    HeroAvatar->Forget();
    EnemyAvatar->Forget();
}

Ui::Element InfoPanelsLayout(InfoPanels& panels) {
    using namespace Ui;
    const auto inCorner = [](Element panel) {
        return panel.At(Anchor::BottomLeft, {ScreenMargin, ScreenMargin}).Hidden();
    };
    return Screen(inCorner(Build(HeroPanelLayout)).Bind(panels.HeroAvatar),
                  inCorner(Build(EnemyPanelLayout)).Bind(panels.EnemyAvatar),
                  inCorner(Build(MapPropInfoLayout)).Bind(panels.PropInfo));
}

} // namespace Quorin

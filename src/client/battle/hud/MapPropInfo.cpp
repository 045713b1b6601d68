/*
 * Fills the map item's panel from the item and the client's config, and words the tip of its
 * status icon. SetInfo sets every part on each call, so nothing of the item shown before remains.
 */
#include "client/battle/hud/MapPropInfo.h"

#include "battle/map/ItemOnMap.h"
#include "battle/text/DisplayText.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"

namespace Quorin {

void BuffTypeIcon::SetBuffType(std::string id) {
    buffType = std::move(id);
    ResMgrEx::SetImg(*Icon, ClientRes::Icon(buffType) + ".png", *this);
}

std::string BuffTypeIcon::FloatingTip() const {
    return ClientConfig::BuffName(buffType) + "\n" + ClientConfig::BuffDesc(buffType);
}

void MapPropInfo::SetInfo(const ItemOnMap& value) {
    item = &value;
    Name->SetText(DisplayText::Name(value));
    ClientRes::SetImg(*PropImg, value, *this);
    ObstacleYes->SetActive(value.SetPos());
    ObstacleNo->SetActive(!value.SetPos());
    // The trait shown is lasting, the opposite of OnlyOnce(), so an item that works once gets the
    // cross.
    RepeatableYes->SetActive(!value.OnlyOnce());
    RepeatableNo->SetActive(value.OnlyOnce());
    BuffIcon->SetBuffType(value.BuffType);
    BuffName->SetText(ClientConfig::BuffName(value.BuffType));
}

} // namespace Quorin

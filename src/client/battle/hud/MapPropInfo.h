/*
 * Declares the map item's panel and the status icon inside it, which keeps the id it was given so
 * that a click can look up the tip.
 */
#pragma once

#include "battle/Forward.h"
#include "client/widgets/tips/PointerToFloatingWindow.h"

namespace Quorin {

/// The status that a map item gives.
class BuffTypeIcon final : public PointerToFloatingWindow {
public:
    Image* Icon = nullptr;

    void SetBuffType(std::string id);
    std::string FloatingTip() const override;
    OpType optype() const override { return OpType::Click; }

private:
    // The key for the icon and for the name and description in the tip, which are looked up each
    // time the tip is asked for.
    std::string buffType;
};

/// The panel of a map item.
class MapPropInfo final : public Behaviour {
public:
    Text *Name = nullptr, *BuffName = nullptr;
    Image* PropImg = nullptr;
    Node *ObstacleYes = nullptr, *ObstacleNo = nullptr, *RepeatableYes = nullptr, *RepeatableNo = nullptr;
    BuffTypeIcon* BuffIcon = nullptr;

    void SetInfo(const ItemOnMap& value);
    bool Shows(const BattleMapObj* obj) const { return item == obj; }

private:
    // Kept for the identity test in Shows and not read through. It is null until the first
    // SetInfo.
    const BattleMapObj* item = nullptr;
};

Node& MapPropInfoLayout(MapPropInfo& view);

} // namespace Quorin

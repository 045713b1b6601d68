#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class DestinyCardIcon;
class TrialRoute;

using TrialRoutePtr = std::shared_ptr<TrialRoute>;

/// The floors of a route in a row.
class UITrialRoute final : public Behaviour {
public:
    /// The slot around each icon.
    std::vector<Node*> Icons;
    /// The last is a `BossCardIcon`, and always shows the route's last card.
    std::vector<DestinyCardIcon*> DestinyCardIcons;
    TrialRoutePtr CurTrialRoute;

    void ShowTrialRoute(TrialRoutePtr route);
};

/// A panel, 1150 by 300 for a route of five.
Node& UITrialRouteLayout(UITrialRoute& view);

} // namespace Quorin

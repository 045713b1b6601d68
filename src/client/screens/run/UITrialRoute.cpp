/*
 * Fills a fixed row of icons with the cards of a route, aligned to the end so that the last card
 * takes the last place.
 */
#include "client/screens/run/UITrialRoute.h"

#include "client/screens/run/DestinyCardIcon.h"
#include "engine/scene/Node.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

void UITrialRoute::ShowTrialRoute(TrialRoutePtr route) {
    CurTrialRoute = std::move(route);
    const int length = CurTrialRoute ? CurTrialRoute->RouteLength : 0;
    const int places = static_cast<int>(DestinyCardIcons.size());
    for (int place = 0; place < places; ++place) {
        // With five places and three floors, places 0 and 1 give -2 and -1 and are hidden, while
        // places 2 to 4 show floors 0 to 2. A null route counts as length 0 and hides them all.
        const int floor = length + place - places;
        Icons.at(place)->SetActive(floor >= 0);
        if (floor >= 0) DestinyCardIcons[place]->SetDestinyCard(CurTrialRoute->DestinyCards.at(floor));
    }
}

} // namespace Quorin

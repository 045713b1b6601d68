/*
 * Pairs the names of the event views with the functions that build them, so that a view can be
 * created by name.
 */
#include "client/Views.h"
#include "client/screens/run/events/DestinyCardInfoPopup.h"
#include "client/screens/run/events/UICasino.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/run/events/UIDestinyCardResult.h"
#include "client/screens/run/events/UINewHeroTip.h"
#include "client/screens/run/events/UITavern.h"

namespace Quorin {

// Besides whole screens this enters parts such as DestinyCardEventUnit and TavernCard. Each layout
// takes its own view type, so a name and its layout have to change together.
void RegisterEventViews(ViewTemplates& views) {
    views.Add(UIViewName::UIDestinyCardDetail, UIDestinyCardDetailLayout);
    views.Add(UIViewName::DestinyCardEventUnit, DestinyCardEventUnitLayout);
    views.Add(UIViewName::UIDestinyCardResult, UIDestinyCardResultLayout);
    views.Add(UIViewName::DestinyCardInfoPopup, DestinyCardInfoPopupLayout);
    views.Add(UIViewName::UICasino, UICasinoLayout);
    views.Add(UIViewName::UITavern, UITavernLayout);
    views.Add(UIViewName::TavernCard, TavernCardLayout);
    views.Add(UIViewName::UINewHeroTip, UINewHeroTipLayout);
}

} // namespace Quorin

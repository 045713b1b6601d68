/*
 * Builds one collection of view templates: it adds the transit layout itself, passes the
 * collection by reference through the group functions and returns it by value.
 */
#include "client/Views.h"

#include "client/shell/views/Transit.h"

namespace Quorin {

ViewTemplates RegisterAllViews() {
    ViewTemplates views;
    views.Add(UIViewName::Transit, TransitLayout);
    RegisterWidgetViews(views);
    RegisterBattleViews(views);
    RegisterStartViews(views);
    RegisterRunViews(views);
    RegisterEventViews(views);
    RegisterHubViews(views);
    RegisterHeroViews(views);
    RegisterEquipmentViews(views);
    RegisterCodexViews(views);
    RegisterGuideViews(views);
    RegisterAccountViews(views);
    return views;
}

} // namespace Quorin

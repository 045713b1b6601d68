/*
 * Declares the function that builds the collection of view templates, and the group functions that
 * add to the collection they are given.
 */
#pragma once

#include "client/shell/views/ViewTemplates.h"

namespace Quorin {

// A group declared below takes part only if this function's body calls it.
ViewTemplates RegisterAllViews();

// Each folder lists its own.
void RegisterWidgetViews(ViewTemplates& views);
void RegisterBattleViews(ViewTemplates& views);
void RegisterStartViews(ViewTemplates& views);
void RegisterRunViews(ViewTemplates& views);
void RegisterEventViews(ViewTemplates& views);
void RegisterHubViews(ViewTemplates& views);
void RegisterHeroViews(ViewTemplates& views);
void RegisterEquipmentViews(ViewTemplates& views);
void RegisterCodexViews(ViewTemplates& views);
void RegisterGuideViews(ViewTemplates& views);
void RegisterAccountViews(ViewTemplates& views);

} // namespace Quorin

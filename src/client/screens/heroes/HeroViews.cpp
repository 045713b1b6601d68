/*
 * Ties the names of three hero views to the layout functions that build them, so that they can be
 * opened by name.
 */
#include "client/Views.h"
#include "client/screens/heroes/HeroCheatSelect.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/heroes/UIHeroOps.h"

namespace Quorin {

void RegisterHeroViews(ViewTemplates& views) {
    views.Add(UIViewName::UIHeroInfo, UIHeroInfoLayout);
    views.Add(UIViewName::UIHeroOps, UIHeroOpsLayout);
    views.Add(UIViewName::HeroSelectCheat, HeroCheatSelectLayout);
}

} // namespace Quorin

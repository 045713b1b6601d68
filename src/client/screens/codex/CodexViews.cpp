/*
 * Ties each view name of the codex and settings screens to the layout function that builds it, so
 * that loading by name, as the second-level title list does with `L2TitleBtn`, has a template to
 * use.
 */
#include "client/Views.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/screens/codex/UISetting.h"

namespace Quorin {

void RegisterCodexViews(ViewTemplates& views) {
    views.Add(UIViewName::UISetting, UISettingLayout);
    views.Add(UIViewName::UIDialogue, UIDialogueLayout);
    views.Add(UIViewName::UIGallery, UIGalleryLayout);
    views.Add(UIViewName::L1TitleBtn, L1TitleBtnLayout);
    views.Add(UIViewName::L2TitleBtn, L2TitleBtnLayout);
    views.Add(UIViewName::MonsterOrBossIcon, MonsterOrBossIconLayout);
    views.Add(UIViewName::BossPartIcon, BossPartIconLayout);
}

} // namespace Quorin

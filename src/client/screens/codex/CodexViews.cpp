#include "client/Views.h"
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryEnchant.h"
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/screens/codex/UIGalleryPassive.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/screens/codex/UISetting.h"

namespace Quorin {

void RegisterCodexViews(ViewTemplates& views) {
    views.Add(UIViewName::UISetting, UISettingLayout);
    views.Add(UIViewName::UIDialogue, UIDialogueLayout);
    views.Add(UIViewName::UIInstruction, UIInstructionLayout);
    views.Add(UIViewName::UIGallery, UIGalleryLayout);
    views.Add(UIViewName::L1TitleBtn, L1TitleBtnLayout);
    views.Add(UIViewName::L2TitleBtn, L2TitleBtnLayout);
    views.Add(UIViewName::GalleryManagerCard, GalleryManagerCardLayout);
    views.Add(UIViewName::GalleryEnchantAttrUnit, GalleryEnchantAttrUnitLayout);
    views.Add(UIViewName::GalleryPassiveUnit, GalleryPassiveUnitLayout);
    views.Add(UIViewName::MonsterOrBossIcon, MonsterOrBossIconLayout);
    views.Add(UIViewName::BossPartIcon, BossPartIconLayout);
}

} // namespace Quorin

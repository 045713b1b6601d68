#include "client/Views.h"
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UISetting.h"

namespace Quorin {

void RegisterCodexViews(ViewTemplates& views) {
    views.Add(UIViewName::UISetting, UISettingLayout);
    views.Add(UIViewName::UIDialogue, UIDialogueLayout);
    views.Add(UIViewName::GalleryManagerCard, GalleryManagerCardLayout);
}

} // namespace Quorin

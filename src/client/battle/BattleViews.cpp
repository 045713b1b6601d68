#include "client/Views.h"
#include "client/battle/UIBattlePreview.h"

namespace Quorin {

void RegisterBattleViews(ViewTemplates& views) {
    views.Add(UIViewName::UIBattlePreview, UIBattlePreviewLayout);
}

} // namespace Quorin

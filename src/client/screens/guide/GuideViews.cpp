/*
 * Ties the names of the guide and the hole overlay to the functions that build their node trees.
 */
#include "client/Views.h"
#include "client/screens/guide/HoleImageSet.h"
#include "client/screens/guide/UIGuide.h"
#include "client/shell/views/UIViewName.h"
#include "client/shell/views/ViewTemplates.h"

namespace Quorin {

void RegisterGuideViews(ViewTemplates& views) {
    views.Add(UIViewName::UIGuide, UIGuideLayout);
    views.Add(UIViewName::HoleImageSet, HoleImageSetLayout);
}

} // namespace Quorin

/*
 * Builds the node trees of three hero screens and binds their widgets to the fields of the views.
 * The two service screens share one arrangement and differ in the list they pass in, while the
 * cheat screen has just a hero pool and a confirm button.
 */
#include "client/screens/heroes/HeroCheatSelect.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/heroes/UIHeroOps.h"
#include "client/screens/run/ListBesideDetails.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "client/widgets/icons/IconLists.h"

namespace Quorin {

using namespace Ui;

namespace {

// The frame is a reference to the pointer, so that Bind gets the view's own field and not a copy;
// the two views name that field differently.
Element ServiceScreen(HeroServiceView& view, Element list, GeneralFrame*& frame) {
    return Screen(Backdrop().Bind(view.Scenery),
                  ListBesideDetails(list, Note().Bind(view.Hint), Build(HeroDetailsLayout).Bind(view.HeroDetails)),
                  Build(GeneralFrameLayout).Bind(frame));
}

} // namespace

Node& UIHeroInfoLayout(UIHeroInfo& view) {
    return ServiceScreen(view, Build(HeroListWithTopElemsLayout).Bind(view.HeroList), view.Frame);
}

Node& UIHeroOpsLayout(UIHeroOps& view) {
    return ServiceScreen(view, Build(HeroListLayout).Bind(view.HeroList), view.GeneralFrame);
}

Node& HeroCheatSelectLayout(HeroCheatSelect& view) {
    const Element done = PrimaryButton("Confirm").OnClick(view, &HeroCheatSelect::Close);
    return Screen(Build(HerosPoolSelectLayout).Bind(view.pool),
                  done.At(Anchor::BottomRight, {-ScreenMargin, ScreenMargin}));
}

} // namespace Quorin

/*
 * Lays out the hero pane in three columns, factions, hero icons and details, and supplies it to
 * the codex.
 */
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryHero.h"
#include "client/theme/Theme.h"
#include "client/widgets/heroes/HeroDetails.h"

namespace Quorin {

using namespace Ui;

Node& UIGalleryHeroLayout(UIGalleryHero& view) {
    // Inside the width of 392 below, three columns with two gaps of 16 leave 120 for a hero.
    const Element heroes = Grid(3).Gap(16).Bind(view.HeroListTrans);
    const Element factions = Column(Build(L2TitleBtnListLayout).Bind(view.L2TitleBtnList)).AlignY(Alignment::Start);
    return Row(factions.Height(720), Well(heroes.Width(392).Height(720).AlignY(Alignment::Start)),
               Build(HeroDetailsLayout).Bind(view.HeroDetails))
        .Gap(24)
        .Size(UIGalleryContent::PaneWidth, UIGalleryContent::PaneHeight);
}

Ui::Element GalleryPanes::Hero() {
    return Build(UIGalleryHeroLayout);
}

} // namespace Quorin

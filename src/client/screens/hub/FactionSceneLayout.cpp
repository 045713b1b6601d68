/*
 * Builds the faction hall: the flags on the left, the page of the chosen faction on the right, and
 * the general frame with them. Numbers of flags and stars come from the faction table and from
 * HeroInfo, and the scene relies on getting them in that order and amount. Parts that exclude each
 * other are stacked in one place, so that switching between them does not shift the rest of the
 * page.
 */
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/FactionScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/Icons.h"
#include "data/ConfigManager.h"
#include "data/HeroInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float PageWidth = 860, PageHeight = 900;
/// Every faction has eight heroes, in two rows.
constexpr int HeroesInRow = 4;

Element Rank(FactionScene& view) {
    const Element stars = Row(Repeat(HeroInfo::MaxLv, [](int) { return Picture("Symbol/StarEmpty").Size(40); }));
    // This label is bound twice: here as the text that receives the words, and below as the node
    // that is shown or hidden. The same goes for the label of the top level.
    const Element level = Paragraph().Bold().NoWrap().Bind(view.FactionHeroLevel);
    const Element top = Paragraph().Bold().Colored(Palette::Gold).NoWrap().Bind(view.LVMax);
    return Row(stars.Gap(2).BindAll(view.RankStars),
               Stack(level.Bind(view.HeroLevelObj), top.Hidden().Bind(view.LVMaxObj)))
        .Gap(16);
}

Element Heroes(FactionScene& view) {
    const Element icons = Grid(HeroesInRow).Gap(24, 20).Bind(view.HeroIconContent);
    const Element more = Row(Symbol("Lock", 30), Note("FactionHeroesLocked")).Gap(8).Hidden();
    // The height is fixed at two rows of icons and the gap of 20 between them, so hiding spare
    // icons does not move what lies below.
    return Column(Section("FactionHeroes"), Stack(icons).Height(2 * IconSize + 20), more.Bind(view.FullHeroTipsObj))
        .Gap(12)
        .Stretch();
}

/// The upgrade box, or what stands in its place.
Element Promotion(FactionScene& view) {
    const Element locked =
        Column(Symbol("Lock", 72), Paragraph("NeedCompleteTaskUnlock").Colored(Palette::Muted)).Gap(10);
    const Element top = Stack(Glow(300), Disc(150, Tone::Gold).Add(Symbol("Trophy", 96)));
    // The fixed height of 250 holds the place for whichever of the three is active. Only the
    // upgrade box starts visible, and the scene's first refresh sets all three.
    return Stack(Build(LvUpModelLayout).Bind(view.LevelUPMode), locked.Hidden().Bind(view.LockedObj),
                 top.Hidden().Bind(view.TopRankObj))
        .Height(250);
}

Element Page(FactionScene& view) {
    const Element effect = Well(Paragraph().Width(PageWidth - 120).Centered().Bind(view.FactionEffect)).Stretch();
    // The column is smaller than the page by the panel's padding: 860 - 80 = 780 across, for 40 on
    // each side, and 900 - 64 = 836 down, for 30 and 34.
    return Panel(Column(Title().Bind(view.FactionName), effect, Heroes(view), Spacer(), Divider(), Rank(view),
                        Promotion(view))
                     .Gap(14)
                     .Width(PageWidth - 80)
                     .Height(PageHeight - 64))
        .Padding({40, 30, 40, 34});
}

Element Flags(FactionScene& view) {
    // The count is read when the hall is built, from the same table that EnterScene walks to fill
    // the flags.
    const int factions = ConfigManager::Instance().FactionInfoDic.Count();
    return Column(Repeat(factions, [](int) { return Build(FactionFlagLayout); })).Gap(14).BindAll(view.FactionFlags);
}

} // namespace

Node& FactionSceneLayout(FactionScene& view) {
    // Flags and page are both moved by half the height of the frame's top, so they stay level with
    // each other.
    return Screen(Build(CrossFadeLayout).Bind(view.Background), Motes(),
                  Flags(view).At(Anchor::Left, {40, -GeneralFrame::TopHeight / 2}),
                  Page(view).At(Anchor::Right, {-ScreenMargin - 12, -GeneralFrame::TopHeight / 2}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin

/*
 * Builds the officers' screen as two panels with the shared frame over them: a scrolling grid of
 * cards on the left, the details of the chosen officer on the right. The grid starts empty and is
 * filled through CardList by the scene's Init, and the default switch and its marks stay hidden
 * until ShowCardInfo decides about them.
 */
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr int Columns = 4;
constexpr float CardGap = 22;
/// Room for a chosen card to grow into.
constexpr float GridPadding = 26;

Element Roster(OfficerScene& view) {
    const Element grid = Grid(Columns).Gap(CardGap).Padding(GridPadding).Bind(view.CardList);
    // Four cards, three gaps and a padding on both sides: 3 * 22 + 2 * 26 = 118 on top of the four
    // scaled card widths. It is derived from Columns, so the panel still fits the grid if that
    // number changes.
    const float width = Columns * CardSize.x * GalleryManagerCard::Scale + (Columns - 1) * CardGap + 2 * GridPadding;
    return Panel(ScrollList(grid.MinWidth(width)).Height(800)).Padding({16, 20});
}

Element DefaultSwitch(OfficerScene& view) {
    const Element tick = Symbol("Check", 40).Colored(Palette::Sun).Hidden().Bind(view.DefaultTick);
    const Element box = Slot(52, 52).Add(tick);
    return Pressable(Row(box, Paragraph("DefaultOfficerSwitch").NoWrap()).Gap(16).Padding({20, 10}))
        .Blocking(TouchSize)
        .Bind(view.DefaultSwitch);
}

Element DefaultMark(OfficerScene& view) {
    return Plate(Row(Symbol("Star", 40), Caption("DefaultOfficerMark", TextSize::Body)).Gap(10))
        .Hidden()
        .Bind(view.DefualtOfficerMarksObj);
}

Element Details(OfficerScene& view) {
    const Element recruited = Column(DefaultSwitch(view), DefaultMark(view)).Gap(14);
    // Price box and default switch share one place, as an officer is either still locked or
    // recruited; the fixed height keeps the panel from jumping between them.
    const Element choice =
        Stack(Build(LvUpModelLayout).Bind(view.LvUpModel), recruited.Hidden().Bind(view.DefualOfficerObj)).Height(230);
    return Panel(Column(Build(AwardCardInfoLayout).Bind(view.AwardCardInfo), Divider(), choice).Gap(22))
        .Padding({36, 32});
}

} // namespace

Node& OfficerSceneLayout(OfficerScene& view) {
    return Screen(Backdrop("UI/Officer/Bg"), Motes(Palette::Sun),
                  Roster(view).At(Anchor::Left, {ScreenMargin, -GeneralFrame::TopHeight / 2 + 8}),
                  Details(view).At(Anchor::Right, {-ScreenMargin, -GeneralFrame::TopHeight / 2 + 8}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin

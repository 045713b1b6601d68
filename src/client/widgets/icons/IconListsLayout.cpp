/*
 * Lays out the scrolling icon grids for heroes and equipment: a bare grid, a grid under a fixed
 * number of slot icons, or a grid under an empty row. The builders write the nodes they make into
 * the view's own pointers through `Bind`, so a view can reach its parts once its layout has run.
 */
#include "client/theme/Theme.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/SelectionList.h"
#include "engine/ui/ScrollView.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

// Five icons of 120 plus 36 make 636; the grid's padding of 8 on both sides takes 16 of the 36.
constexpr float ListWidth = 5 * IconSize + 36;

Element IconGrid(Node*& container) {
    return ScrollList(Grid(0).Padding(8).Gap(0, 6).Bind(container)).Width(ListWidth);
}

Element UnderSlots(Element slots, Element grid) {
    return Column(Well(slots).Padding(8).Stretch(), grid.Grow()).Gap(12).Width(ListWidth);
}

template <class List, class Icon>
Element ListWithSlots(List& view, int slotCount, Node& (*iconLayout)(Icon&)) {
    const Element slots = Row(Repeat(slotCount, [&](int) { return Build(iconLayout); }));
    const Element grid = IconGrid(view.ContentContainer).Bind(view.ScrollRect);
    // `IconGrid` must run before this line, because it binds the `ContentContainer` that is
    // dereferenced here.
    Build(iconLayout).Bind(view.UnloadIcon).Into(*view.ContentContainer);
    return UnderSlots(slots.Bind(view.TopIconTrans).BindAll(view.TopIcons), grid);
}

template <class T>
Element Selecting(SelectionList<T>& view) {
    // The row has no children yet, so the fixed height keeps its place until `Rebuild` fills it.
    return UnderSlots(Row().Height(IconSize).Bind(view.TopRowContainer), IconGrid(view.GridContainer));
}

} // namespace

Node& HeroListLayout(HeroList& view) {
    return IconGrid(view.ContentContainer).Bind(view.ScrollRect);
}

Node& EquipListLayout(EquipList& view) {
    return IconGrid(view.ContentContainer).Bind(view.ScrollRect);
}

Node& HeroListWithTopElemsLayout(HeroListWithTopElems& view) {
    return ListWithSlots(view, PlayerInfo::HeroNum, HeroIconLayout);
}

Node& EquipListWithTopElemsLayout(EquipListWithTopElems& view) {
    return ListWithSlots(view, PlayerInfo::EquipSlotNum, EquipIconLayout);
}

Node& HeroSelectionListLayout(HeroSelectionList& view) {
    return Selecting(view);
}

Node& EquipSelectionListLayout(EquipSelectionList& view) {
    return Selecting(view);
}

} // namespace Quorin

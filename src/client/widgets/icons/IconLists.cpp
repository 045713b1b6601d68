/*
 * Builds a sorted list of icons and keeps one element selected; a variant adds a row of slots and
 * marks the listed elements that stand in them. SetElemInfos recreates the icons unselected, so a
 * selection follows through SelIcon, the path that a click takes too. The base calls virtual hooks
 * while it builds, through which the variant tracks its icons.
 */
#include "client/widgets/icons/IconLists.h"

#include <algorithm>

#include "client/shell/View.h"
#include "client/widgets/icons/SortElems.h"
#include "engine/ui/ScrollView.h"

namespace Quorin {

template <class Info, class Icon>
void IconList<Info, Icon>::SetElemInfos(std::vector<Elem> elems) {
    elemInfos = std::move(elems);
    SortElems(elemInfos);
    RecreateElemIcons();
}

template <class Info, class Icon>
void IconList<Info, Icon>::SelIcon(Elem elem) {
    if (elemInfos.empty()) return;
    // Elements are matched by pointer, so an equal copy is not found. With {A, B} listed, null
    // selects A.
    if (std::ranges::count(elemInfos, elem) == 0) elem = elemInfos.front();
    // The owner may keep this action and run it later, so it holds the list weakly and does
    // nothing once the list is gone.
    const Action refresh = [list = Weak<IconList>(this), elem] {
        if (list) list->MarkSelected(elem);
    };
    if (OnSelElemInfoWhetherRefresh) return CallIfSet(OnSelElemInfoWhetherRefresh, elem, refresh);
    // CurrentSelected still holds the former element while this callback runs.
    CallIfSet(OnSelElemInfo, elem);
    refresh();
}

template <class Info, class Icon>
void IconList<Info, Icon>::MarkSelected(const Elem& elem) {
    for (Icon* icon : ChildIcons()) {
        icon->SetSelected(icon->GetInfo() == elem);
        icon->Refresh();
    }
    CurrentSelected = elem;
}

template <class Info, class Icon>
std::vector<Icon*> IconList<Info, Icon>::ChildIcons() const {
    return ContentContainer->GetAllInChildren<Icon>(true);
}

template <class Info, class Icon>
void IconList<Info, Icon>::ClearAll() {
    ContentContainer->DestroyChildren();
}

template <class Info, class Icon>
void IconList<Info, Icon>::RefreshElemIcons() {
    for (Icon* icon : ChildIcons()) icon->Refresh();
}

template <class Info, class Icon>
void IconList<Info, Icon>::RecreateElemIcons() {
    ClearAll();
    if (elemInfos.empty()) return;
    for (const Elem& elem : elemInfos) {
        Icon& icon = *UIViewManager::Ins().LoadView<Icon>(IconName(), *ContentContainer);
        icon.SetInfo(elem);
        icon.Action_ClickIcon = std::bind_front(&IconList::SelIcon, this);
        icon.GetNode().SetScale(scale);
        icon.SetSelected(false);
        OnIconCreated(icon);
    }
    if (ScrollRect) ScrollRect->ScrollToStart();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::OnCreate() {
    TopIcons = TopIconTrans->GetAllInChildren<Icon>();
    for (int slot = 0; Icon * icon : TopIcons) {
        icon->SetNeedLoadSign(true);
        // The slot is captured by value, so each icon keeps its own number while the counter goes
        // on.
        icon->Action_ClickIcon = [this, slot](const Elem&) { ClickTopIcon(slot); };
        icon->Action_ClickLoad = [this, slot] { ClickTopIcon(slot); };
        ++slot;
    }
    UnloadIcon->Action_ClickUnload = [this](const Elem&) { ClickUnloadIcon(); };
    UnloadIcon->SetNeedUnloadSign(true);
    UnloadIcon->Refresh();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::SetTopInfos(std::vector<Elem> infos) {
    topInfos = std::move(infos);
    RefreshElemIcons();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::SetCurrentTopIndex(int index) {
    currentTopIndex = index;
    // An index without a slot, such as -1, highlights none, but CurrentTopInfo then throws.
    for (int slot = 0; Icon * icon : TopIcons) icon->SetSelected(slot++ == index);
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::ShowBuildInfoList(int slot) {
    RefreshElemIcons();
    SetCurrentTopIndex(slot);
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::ClearAll() {
    // Destroys just the icons noted by OnIconCreated, so other children of ContentContainer stay.
    // Emptying Icons first leaves no dangling pointers in it.
    for (Icon* icon : std::exchange(Icons, {})) icon->GetNode().Destroy();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::RefreshElemIcons() {
    for (Icon* icon : Icons) {
        icon->SetEquipped(IsEquipped(*icon));
        icon->SetSelected(icon->GetInfo() == this->CurrentSelected);
    }
    RefreshTopIcons();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::RecreateElemIcons() {
    // The base calls this class's ClearAll and OnIconCreated, so Icons is rebuilt along the way.
    IconList<Info, Icon>::RecreateElemIcons();
    RefreshTopIcons();
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::OnIconCreated(Icon& icon) {
    icon.SetEquipped(IsEquipped(icon));
    Icons.push_back(&icon);
}

template <class Info, class Icon>
void IconListWithTopElems<Info, Icon>::RefreshTopIcons() {
    // There may be no more infos than slots: with four icons, a fifth info makes at() throw
    // std::out_of_range.
    for (std::size_t slot = 0; slot < topInfos.size(); ++slot) TopIcons.at(slot)->SetInfo(topInfos[slot]);
    SetCurrentTopIndex(currentTopIndex);
}

// The member templates are defined in this source, so a new pair of element and icon needs an
// instantiation here and an extern declaration in the header.
template class IconList<HeroInfo, HeroIcon>;
template class IconList<Equip, EquipIcon>;
template class IconList<ITrialElem, TrialCardIcon>;
template class IconListWithTopElems<HeroInfo, HeroIcon>;
template class IconListWithTopElems<Equip, EquipIcon>;

std::string HeroList::IconName() const {
    return UIViewName::HeroIcon;
}

std::string EquipList::IconName() const {
    return UIViewName::EquipIcon;
}

std::string HeroListWithTopElems::IconName() const {
    return UIViewName::HeroIcon;
}

bool HeroListWithTopElems::IsEquipped(const HeroIcon& icon) const {
    return std::ranges::any_of(GetTopInfos(), [&](const Elem& top) { return top && top->ID == icon.GetInfo()->ID; });
}

std::string EquipListWithTopElems::IconName() const {
    return UIViewName::EquipIcon;
}

bool EquipListWithTopElems::IsEquipped(const EquipIcon& icon) const {
    const Equip& piece = *icon.GetInfo();
    return std::ranges::any_of(GetTopInfos(), [&](const Elem& top) {
        // Take pieces with UIDs 7 and 9 and the same ID, with 7 in a slot: SyncEquip true marks 7
        // alone, false marks both.
        return top && (SyncEquip ? top->UID == piece.UID : top->ID == piece.ID);
    });
}

void EffectClipByScrollArea::ClipEffect() {
    if (M_rectTrans) M_rectTrans->Clipping = Clipping::Inside;
}

} // namespace Quorin

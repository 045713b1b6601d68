/*
 * Builds the icons of a selection list from its element vectors. `Rebuild` discards the old icons
 * and makes new ones, wiring their clicks to `OnSelTopRow` with a slot number or `OnSelElem` with
 * an element. Pointers to icons therefore do not outlive a rebuild.
 */
#include "client/widgets/icons/SelectionList.h"

#include <algorithm>

#include "client/widgets/icons/SortElems.h"
#include "engine/ui/Builders.h"

namespace Quorin {

template <class T>
IIcon<T>& SelectionList<T>::AddIcon(Node& parent, const Elem& elem) {
    IIcon<T>& icon = IconModel();
    icon.GetNode().SetParent(parent);
    icon.SetInfo(elem);
    return icon;
}

template <class T>
void SelectionList<T>::Rebuild() {
    TopRowContainer->DestroyChildren();
    GridContainer->DestroyChildren();

    for (int slot = 0; const Elem& elem : TopRowElem) {
        IIcon<T>& icon = AddIcon(*TopRowContainer, elem);
        // Four slots keep full size; five shrink to 0.8 and two grow to 2.
        icon.GetNode().SetScale(4.0f / static_cast<float>(TopRowElem.size()));
        icon.SetNeedLoadSign(true);
        icon.Action_ClickIcon = [this, slot](const Elem&) { SelEquipped(slot); };
        icon.Action_ClickLoad = [this, slot] { SelEquipped(slot); };
        // The increment comes last, after both lambdas have copied this slot's number.
        icon.SetSelected(slot++ == SelectedTopPos);
    }

    SortElems(AllElems);
    // The leading null becomes the empty icon, whose click passes null to `OnSelElem`.
    std::vector<Elem> shown{nullptr};
    shown.insert(shown.end(), AllElems.begin(), AllElems.end());
    for (const Elem& elem : shown) {
        IIcon<T>& icon = AddIcon(*GridContainer, elem);
        icon.SetEquipped(elem && std::ranges::count(TopRowElem, elem) > 0);
        icon.Action_ClickIcon = std::bind_front(&SelectionList::SelUnequipped, this);
        // `SelectedInfo` throws if `SelectedTopPos` lies outside the top row.
        icon.SetSelected(elem && elem == SelectedInfo());
    }
}

template class SelectionList<HeroInfo>;
template class SelectionList<Equip>;

IIcon<HeroInfo>& HeroSelectionList::IconModel() const {
    return Ui::Build(HeroIconLayout).Get<HeroIcon>();
}

IIcon<Equip>& EquipSelectionList::IconModel() const {
    return Ui::Build(EquipIconLayout).Get<EquipIcon>();
}

} // namespace Quorin

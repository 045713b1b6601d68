#pragma once

#include "client/widgets/icons/Icons.h"

namespace Quorin {

/// A row of chosen elements above a grid of all, which begins with an empty icon.
template <class T>
class SelectionList : public Behaviour {
public:
    using Elem = std::shared_ptr<T>;

    Node* GridContainer = nullptr;
    Node* TopRowContainer = nullptr;
    std::vector<Elem> TopRowElem;
    std::vector<Elem> AllElems;
    int SelectedTopPos = 0;
    /// Both are required.
    std::function<void(int slot)> OnSelTopRow;
    std::function<void(Elem)> OnSelElem;

    const Elem& SelectedInfo() const { return TopRowElem.at(static_cast<std::size_t>(SelectedTopPos)); }
    /// Also sorts `AllElems`.
    void Rebuild();
    void SelEquipped(int slot) { OnSelTopRow(slot); }
    void SelUnequipped(Elem elem) { OnSelElem(std::move(elem)); }

protected:
    /// A new icon, outside the tree.
    virtual IIcon<T>& IconModel() const = 0;

private:
    IIcon<T>& AddIcon(Node& parent, const Elem& elem);
};

extern template class SelectionList<HeroInfo>;
extern template class SelectionList<Equip>;

class HeroSelectionList final : public SelectionList<HeroInfo> {
    IIcon<HeroInfo>& IconModel() const override;
};

class EquipSelectionList final : public SelectionList<Equip> {
    IIcon<Equip>& IconModel() const override;
};

// Sized like the icon lists.
Node& HeroSelectionListLayout(HeroSelectionList& view);
Node& EquipSelectionListLayout(EquipSelectionList& view);

} // namespace Quorin

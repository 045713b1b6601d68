#pragma once

#include "client/widgets/icons/Icons.h"

namespace Quorin {

class ScrollView;

/// An icon for each element, sorted, of which one is selected.
template <class Info, class Icon>
class IconList : public Behaviour {
public:
    using Elem = std::shared_ptr<Info>;

    Node* ContentContainer = nullptr;
    /// Optional.
    ScrollView* ScrollRect = nullptr;
    Elem CurrentSelected;
    std::function<void(Elem)> OnSelElemInfo;
    /// Replaces `OnSelElemInfo`. The selection moves only when the owner runs `refresh`.
    std::function<void(Elem, Action refresh)> OnSelElemInfoWhetherRefresh;

    const std::vector<Elem>& GetElemInfos() const { return elemInfos; }
    void SetElemInfos(std::vector<Elem> elems);
    /// For icons that are made later.
    void SetIconScale(Vector2 value) { scale = value; }
    /// Falls back on the first element for one that is not listed. An empty list does nothing.
    void SelIcon(Elem elem);

    virtual void ClearAll();
    virtual void RefreshElemIcons();
    virtual std::string IconName() const = 0;
    virtual void RecreateElemIcons();

protected:
    virtual void OnIconCreated(Icon&) {}

private:
    std::vector<Icon*> ChildIcons() const;
    void MarkSelected(const Elem& elem);

    std::vector<Elem> elemInfos;
    Vector2 scale{1, 1};
};

/// A list under a row of slots, one of which is being filled.
template <class Info, class Icon>
class IconListWithTopElems : public IconList<Info, Icon> {
public:
    using Elem = std::shared_ptr<Info>;

    Node* TopIconTrans = nullptr;
    Icon* UnloadIcon = nullptr;
    std::vector<Icon*> TopIcons;
    std::vector<Icon*> Icons;
    std::function<void(int slot)> OnClickTopIcon;
    Action OnClickUnloadIcon;

    /// Null for an empty slot.
    const std::vector<Elem>& GetTopInfos() const { return topInfos; }
    void SetTopInfos(std::vector<Elem> infos);
    int CurrentTopIndex() const { return currentTopIndex; }
    void SetCurrentTopIndex(int index);
    const Elem& CurrentTopInfo() const { return topInfos.at(static_cast<std::size_t>(currentTopIndex)); }
    void ShowBuildInfoList(int slot);
    void ClickTopIcon(int slot) { CallIfSet(OnClickTopIcon, slot); }
    void ClickUnloadIcon() { CallIfSet(OnClickUnloadIcon); }

    void ClearAll() override;
    void RefreshElemIcons() override;
    void RecreateElemIcons() override;
    /// Whether the icon's element stands in a slot.
    virtual bool IsEquipped(const Icon& icon) const = 0;

protected:
    void OnCreate() override;
    void OnIconCreated(Icon& icon) override;

private:
    void RefreshTopIcons();

    std::vector<Elem> topInfos;
    int currentTopIndex = 0;
};

extern template class IconList<HeroInfo, HeroIcon>;
extern template class IconList<Equip, EquipIcon>;
extern template class IconList<ITrialElem, TrialCardIcon>;
extern template class IconListWithTopElems<HeroInfo, HeroIcon>;
extern template class IconListWithTopElems<Equip, EquipIcon>;

class HeroList final : public IconList<HeroInfo, HeroIcon> {
public:
    std::string IconName() const override;
};

class EquipList final : public IconList<Equip, EquipIcon> {
public:
    std::string IconName() const override;
};

/// A screen that wants one supplies the icon's template.
class TrialCardIconList : public IconList<ITrialElem, TrialCardIcon> {};

class HeroListWithTopElems final : public IconListWithTopElems<HeroInfo, HeroIcon> {
public:
    std::string IconName() const override;
    bool IsEquipped(const HeroIcon& icon) const override;
};

class EquipListWithTopElems final : public IconListWithTopElems<Equip, EquipIcon> {
public:
    /// False marks every piece of an equipped kind, and not only the very piece.
    bool SyncEquip = true;

    std::string IconName() const override;
    bool IsEquipped(const EquipIcon& icon) const override;
};

/// Confines an icon to the scroll area that it lies in.
class EffectClipByScrollArea final : public Behaviour {
public:
    /// Optional.
    Weak<Node> M_rectTrans;

    void ClipEffect();
};

// All are five icons wide (636) and have no panel of their own. Give them a `Height`, or room to `Grow`.
Node& HeroListLayout(HeroList& view);
Node& EquipListLayout(EquipList& view);
Node& HeroListWithTopElemsLayout(HeroListWithTopElems& view);
Node& EquipListWithTopElemsLayout(EquipListWithTopElems& view);

} // namespace Quorin

#pragma once

#include "client/widgets/Widget.h"
#include "engine/render/Color.h"

namespace Quorin {

class LongClickBtn;

/// The side of the square that each icon takes.
inline constexpr float IconSize = 120;

/// Shows one element or an empty slot. `T` is `HeroInfo`, `Equip` or `ITrialElem`.
template <class T>
class IIcon : public UIContent {
public:
    using Elem = std::shared_ptr<T>;

    Node* Content = nullptr;
    Button* IconBtn = nullptr;
    Image* Img = nullptr;
    Node* Lv = nullptr;
    Node* ElemContainer = nullptr;
    // Optional
    Button *LoadBtn = nullptr, *UnloadBtn = nullptr;
    Text* LvTxt = nullptr;
    Node *UnloadContainer = nullptr, *LoadContainer = nullptr, *SelectedEffect = nullptr, *EquippedEffect = nullptr;

    Vector2 SelectedScale{1.15f, 1.15f};
    Vector2 UnselectedScale{1, 1};
    std::function<void(Elem)> Action_ClickIcon;
    std::function<void(Elem)> Action_ClickUnload;
    Action Action_ClickLoad;

    const Elem& GetInfo() const { return e; }
    void SetInfo(Elem info);
    bool IsEquipped() const { return equipped; }
    void SetEquipped(bool value);
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    /// The signs show only on an empty slot.
    void SetNeedLoadSign(bool value);
    void SetNeedUnloadSign(bool value);
    void SetLvShow(bool show);
    void Refresh();

    virtual void Click_IconBtn() { CallIfSet(Action_ClickIcon, e); }
    virtual void Click_UnloadBtn() { CallIfSet(Action_ClickUnload, e); }
    virtual void Click_LoadBtn() { CallIfSet(Action_ClickLoad); }

protected:
    void OnCreate() override;
    virtual void ShowElemInfo() = 0;

private:
    void RefreshSigns();

    Elem e;
    bool equipped = false;
    bool selected = false;
    bool needLoadSign = false;
    bool needUnloadSign = false;
};

/// Draws heroes and equipment.
template <class T>
class TCIcon : public IIcon<T> {
public:
    Image *CardType = nullptr, *EquipFrame = nullptr, *HeroFrame = nullptr;
    Node *DeadFrm = nullptr, *BlackMask = nullptr;

    void SetGray(bool gray);
    void SetBlackMask(bool show);

protected:
    void ShowElemInfo() override;

private:
    void Show(const Equip& equip);
    void Show(const HeroInfo& hero);
};

extern template class IIcon<HeroInfo>;
extern template class IIcon<Equip>;
extern template class IIcon<ITrialElem>;
extern template class TCIcon<HeroInfo>;
extern template class TCIcon<Equip>;
extern template class TCIcon<ITrialElem>;

class HeroIcon final : public TCIcon<HeroInfo> {
public:
    Node *LockObj = nullptr, *TickObj = nullptr;
    Quorin::LongClickBtn* LongClickBtn = nullptr;
    std::function<void(HeroInfoPtr)> Action_LongClickHeroIcon;

    /// Drawing a hero resets the grey, so lock the icon after `SetInfo`.
    void SetLock(bool locked);
    void SetTick(bool ticked);

private:
    void OnCreate() override;
};

class EquipIcon final : public TCIcon<Equip> {
public:
    enum State { Padlocked = -1, Locked = 0, Unlocked = 1, Unlockable = 2 };

    Node *LockObj = nullptr, *HighlightFrame = nullptr, *defaultImg = nullptr;
    Color lockColor = Color::Black;
    Color normalColor = Color::White;
    /// Of the slot that it stands for.
    Quorin::EquipType EquipType = Quorin::EquipType::Weapon;
    std::function<void(EquipPtr, Quorin::EquipType)> Action_ClickLoadWithType;

    /// A `State`; any other number looks unlocked.
    void SetEquipState(int state);
    bool IsDefault() const;
    void SetDefault(bool value);
    void Click_LoadBtn() override;
};

class TrialCardIcon final : public TCIcon<ITrialElem> {};

/// A hero, and what it has turned into.
class HeroTransIcon final : public Behaviour {
public:
    using Change = std::pair<HeroInfoPtr, HeroInfoPtr>;

    Node* Arrow = nullptr;
    HeroIcon *HeroIcon1 = nullptr, *HeroIcon2 = nullptr;

    const Change& GetHis() const { return his; }
    /// The second may be null.
    void SetHis(Change change);

private:
    Change his;
};

Node& HeroIconLayout(HeroIcon& view);
Node& EquipIconLayout(EquipIcon& view);
Node& TrialCardIconLayout(TrialCardIcon& view);
Node& HeroTransIconLayout(HeroTransIcon& view);

} // namespace Quorin

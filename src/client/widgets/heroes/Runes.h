#pragma once

#include "client/widgets/tips/PointerToFloatingWindow.h"

// These only show runes and report clicks: switching one is the owner's request.
namespace Quorin {

class RuneSlot final : public Behaviour {
public:
    Image *SlotIcon = nullptr, *RuneIcon = nullptr, *LockedIcon = nullptr;
    int SlotIndex = 0;
    std::function<void(RuneSlot&)> OnClick;

    /// Null hides all three pictures.
    void SetInfo(const HeroInfo* hero, int slot);
    void Click();
};

/// A hero's four slots in a row.
class RuneIcons final : public Behaviour {
public:
    std::vector<RuneSlot*> Slots;
    std::function<void(int slot)> OnSel;

    void SetHeroInfo(const HeroInfoPtr& hero);
    void Sel(const RuneSlot& slot) { CallIfSet(OnSel, slot.SlotIndex); }
};

/// The padlock on a slot, which says at what level it opens.
class RuneSlotLocked final : public PointerToFloatingWindow {
public:
    int SlotIndex = 0;

    std::string FloatingTip() const override;
    FloatingStyle style() const override { return FloatingStyle::White; }
};

/// A row of the popup.
class RunePopupDetailsItem final : public Behaviour {
public:
    Image* RuneImg = nullptr;
    RuneSlotLocked* LockImg = nullptr;
    Text *Title = nullptr, *Cost = nullptr;
    UISuperRichText* Desc = nullptr;
    /// Shown with the rune, around the row.
    Node* EquippedMark = nullptr;
    std::function<void(HeroInfoPtr, int slot)> OnClickRune;

    void SetIndex(int index);
    void SetInfo(HeroInfoPtr hero, int slot);
    void Refresh();
    void ClickRune() { CallIfSet(OnClickRune, heroInfo, slotIndex); }

private:
    HeroInfoPtr heroInfo;
    int slotIndex = 0;
};

class RunePopup final : public UIContent {
public:
    using RuneCallback = std::function<void(HeroInfoPtr, int slot)>;

    std::vector<RunePopupDetailsItem*> RuneDetails;
    Button *CloseBtn = nullptr, *BgBtn = nullptr;
    RuneCallback OnClickRune;

    /// Without a callback the rows only explain.
    void ShowRuneInfo(HeroInfoPtr hero, RuneCallback onClickRune = {});
    const HeroInfoPtr& GetHeroInfo() const { return heroinfo; }
    void SetHeroInfo(HeroInfoPtr hero);
    void Refresh() { SetHeroInfo(heroinfo); }
    void ClickRune(HeroInfoPtr hero, int slot) { CallIfSet(OnClickRune, std::move(hero), slot); }
    void Click_CloseBtn();

private:
    void OnCreate() override;

    HeroInfoPtr heroinfo;
};

/// 256 by 64.
Node& RuneIconsLayout(RuneIcons& view);
Node& RunePopupLayout(RunePopup& view);

} // namespace Quorin

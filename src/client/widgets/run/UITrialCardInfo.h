#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class EquipInfo;
class HeroDetails;

/// The details of one of up to three heroes or pieces on offer, with arrows to its neighbours.
class UITrialCardInfo final : public Behaviour {
public:
    enum class InfoMode { Hero, Equip };

    Node *ArrowL = nullptr, *ArrowR = nullptr, *CloseButton = nullptr;
    Quorin::HeroDetails* HeroDetails = nullptr;
    Quorin::EquipInfo* EquipInfo = nullptr;

    /// Of the element in its opener's list.
    int Index = 0;
    InfoMode Mode = InfoMode::Hero;
    bool NeedArrow = true;
    std::function<void(int index)> OnShowCardDetailOfIndex;
    /// Without one, closing hides the widget.
    Action OnClose;
    std::function<void(HeroInfoPtr)> OnSelRune;

    const TrialElemPtr& GetITrialCardElem() const { return iTrialCardElem; }
    /// A hero or a piece of equipment.
    void SetITrialCardElem(TrialElemPtr elem);
    void Refresh();
    void RefreshArrowBtns();
    void RefreshITrialCardInfo();
    void ClickArrowL() { CallIfSet(OnShowCardDetailOfIndex, Index - 1); }
    void ClickArrowR() { CallIfSet(OnShowCardDetailOfIndex, Index + 1); }
    void Close();

private:
    void OnCreate() override;

    TrialElemPtr iTrialCardElem;
};

/// As large as the panel that it shows.
Node& UITrialCardInfoLayout(UITrialCardInfo& view);

} // namespace Quorin

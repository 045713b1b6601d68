#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// Of the cards of heroes, equipment and officers.
inline constexpr Vector2 CardSize{260, 360};

/// The large card of a hero or of a piece of equipment.
class UIHeroOrEquipCard final : public UIContent {
public:
    Button* CardBtn = nullptr;
    Image *HeroImage = nullptr, *EquipImage = nullptr, *Bg = nullptr, *CommandCard = nullptr, *SubCommandCard = nullptr,
          *EquipType = nullptr;
    Text *Name = nullptr, *Level = nullptr;
    Node *HeroFrame = nullptr, *EquipFrame = nullptr, *BlackMask = nullptr, *DefaultObj = nullptr;
    std::function<void(TrialElemPtr)> Action_ClickCardBtn;

    const TrialElemPtr& GetElem() const { return elem; }
    void SetElem(TrialElemPtr value);
    bool IsSelected() const { return selected; }
    /// A card that is set to not selected shrinks a little.
    void SetSelected(bool value);
    void SetDefault(bool value);
    /// Greys a card that the player does not have yet.
    void SetUnProduction(bool value);
    void Refresh();
    void ClickCardBtn() { CallIfSet(Action_ClickCardBtn, elem); }

private:
    void OnCreate() override;
    void Show(const HeroInfo& hero);
    void Show(const Equip& equip);

    TrialElemPtr elem;
    bool selected = false;
};

Node& UIHeroOrEquipCardLayout(UIHeroOrEquipCard& view);

} // namespace Quorin

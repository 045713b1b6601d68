#pragma once

#include "client/widgets/heroes/HeroDetails.h"

namespace Quorin {

class UIHeroOrEquipCard;

/// A place in the party before a battle: the hero with its runes and card types, or a button to fill it.
class HeroCard4PreparingBattle final : public Behaviour {
public:
    UIHeroOrEquipCard* UIHeroCard = nullptr;
    Node *StatusObj = nullptr, *Rune = nullptr, *BottomInfoObj = nullptr;
    HealthLabels Health;
    Quorin::RuneIcons* RuneIcons = nullptr;
    Button *RuneBtn = nullptr, *EmptyCardBtn = nullptr;
    std::vector<BattleCardIcon*> BattleCardIcons;

    /// The place, as the callbacks report it.
    int Index = 0;
    std::function<void(HeroInfoPtr)> Action_ClickRune;
    std::function<void(int index)> OnClickHeroCard;
    std::function<void(int index)> Action_ClickEmptyHeroCard;
    std::function<void(HeroInfoPtr, int cardIndex)> Action_SelBattleCard;

    void SetIndex(int index) { Index = index; }
    const HeroInfoPtr& GetHeroInfo() const { return hi; }
    /// Null empties the place.
    void SetHeroInfo(HeroInfoPtr hero);
    void Refresh();

    void Click_HeroCard() { CallIfSet(OnClickHeroCard, Index); }
    void ClickEmptyHeroCard() { CallIfSet(Action_ClickEmptyHeroCard, Index); }
    void Click_RuneBtn() { CallIfSet(Action_ClickRune, hi); }
    void SelBattleCard(int cardIndex) { CallIfSet(Action_SelBattleCard, hi, cardIndex); }

private:
    void OnCreate() override;

    HeroInfoPtr hi;
};

/// 280 by 584.
Node& HeroCard4PreparingBattleLayout(HeroCard4PreparingBattle& view);

} // namespace Quorin

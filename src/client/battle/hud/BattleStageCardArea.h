#pragma once

#include <functional>
#include <vector>

#include "battle/Forward.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class BattleStageCard;
class Button;
class Image;
class Text;
class UIBattleStage;

/// The hand, the stash, the energy and the auto-sort switch. The HUD has a small one and a big one.
class BattleStageCardArea final : public Behaviour, public IPressHandler {
public:
    using Cards = std::vector<BattleCard*>;

    /// Seconds between two unspent cards' leaving, and in the air.
    static constexpr float FlightInterval = 0.2f, FlightTime = 0.5f;
    static constexpr Vector2 PartOnPos{16, 0}, PartOffPos{-16, 0};

    Node *CardsAvailableGroup = nullptr, *CardStashTrans = nullptr;
    /// By `IndexInGroup`.
    std::vector<BattleStageCard*> CardsAvailable, CardsStash;
    /// The fill up to the energy held, and the paler stretch between it and an estimate.
    Image *MaskImage = nullptr, *ChangeImg = nullptr, *TailImg = nullptr;
    Text* EnergyText = nullptr;
    Button* AutoSoryBtn = nullptr;
    Image* AutoSortBtnEnabledImg = nullptr;
    Node* AutoSortPart = nullptr;
    /// Switches to the other area; `BgHandle` is a spot on it that no card covers.
    Button* BgButton = nullptr;
    Node* BgHandle = nullptr;
    // Optional
    Image* BigBlackImgMask = nullptr;
    /// Explains the four kinds of card.
    Node* Legend = nullptr;
    /// Where unspent cards fly.
    Node* FlyTarget = nullptr;

    /// The slot under the pointer.
    BattleStageCard* CurrentCard = nullptr;
    /// As shown, which may be an estimate, and what the estimate starts from.
    int Energy = 0, EnergyHeld = 0;
    std::function<void(bool on)> OnSwithAutoSortingCard;

    /// Everything, from the battle.
    void Refresh();
    /// Also lights the selected hero's pattern.
    void RefreshCardsAvailable(const Cards& cards);
    void RefreshCardsStarshed(const Cards& cards);
    void ChangeStashedNum(int num);
    void RefreshEnergy(int energy, int max) { RefreshEnergy(energy, max, energy); }
    /// `energy` is the estimate, `held` what there is now.
    void RefreshEnergy(int energy, int max, int held);
    /// Lifts the first so many.
    void SetCardSels(int count);
    void ShowCardDisassembleEffect(const Cards& cards);

    void AutoSortAni(bool on);
    void AutoSortCardsSwitch();
    void BgClick() const;
    void OnBattleCardDrag(int group);
    void ExchangePointerCardToIndex(int group, int index) const;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDisable() override { CurrentCard = nullptr; }
    UIBattleStage& UIStage() const;
    void LightPattern(const Cards& cards);

    float BloodBarWidth = 0;
};

Node& SmallCardAreaLayout(BattleStageCardArea& view);
Node& BigCardAreaLayout(BattleStageCardArea& view);

} // namespace Quorin

/*
 * Declares small cards and the detail panels that offer them, plus a card that leads into battle.
 * Clicks end in callbacks that the host sets, and a callback left empty is skipped. The level-up
 * types extend the ordinary destiny card types, while the chest has texts of its own and no card
 * object behind it.
 */
#pragma once

#include "client/screens/run/events/UIDestinyCard.h"
#include "client/shell/views/NetworkedView.h"

namespace Quorin {

// Cards for a screen that lets the player pick one of several. Their host decides what picking means.

class ChooseBtns;
class DCBattle;

class ChestCard final : public Behaviour {
public:
    Text* Name = nullptr;
    Action OnClickCard;

    void ClickCard() { CallIfSet(OnClickCard); }

private:
    void OnCreate() override;
};

class ChestCardInfo final : public Behaviour {
public:
    Text *Name = nullptr, *Title = nullptr, *Desc = nullptr;
    // The type is written with its namespace because the member has the same name and would hide
    // it.
    Quorin::ChooseBtns* ChooseBtns = nullptr;
    Action OnSelect;
    // Runs on both ways out, and on a selection before OnSelect, so the host must not drop there
    // what OnSelect needs.
    Action OnCloseUI;

    void ClickSelect();
    void CloseUI();

private:
    void OnCreate() override;
};

class LevelUpCard final : public UIDestinyCard {};

class LevelUpCardInfo final : public UIDestinyCardInfo {
public:
    Quorin::ChooseBtns* ChooseBtns = nullptr;
    // Receives the card held by the panel at the time of the click.
    std::function<void(DestinyCardPtr)> OnSelect;
    Action OnCloseUI;

    void ClickSelect();
    void CloseUI();

private:
    void OnCreate() override;
};

class UIBattleFateCard final : public NetworkedView {
public:
    UIDestinyCardInfo* DestinyCardInfo = nullptr;
    Image* BattleCardsBtn = nullptr;
    std::function<void(DestinyCardPtr)> ReqEnterUIPrepareFromCard;
    /// For a host that skips the request. The card never runs it.
    std::function<void(std::shared_ptr<DCBattle>)> DirectEnterBattlePrepareFromDCBattle;

    std::string ToModuleName() const override { return "Trial"; }
    Quorin::TrialManager& TrialMgr() const { return TrialManager(); }

    // The card is kept in DestinyCardInfo alone, so the layout must have bound that pointer before
    // either accessor is used.
    const DestinyCardPtr& GetDestinyCard() const { return DestinyCardInfo->GetDestinyCard(); }
    void SetDestinyCard(DestinyCardPtr card) { DestinyCardInfo->SetDestinyCard(std::move(card)); }
    void EnterUIPrepareFromCard() { CallIfSet(ReqEnterUIPrepareFromCard, GetDestinyCard()); }
};

Node& ChestCardLayout(ChestCard& view);
Node& ChestCardInfoLayout(ChestCardInfo& view);
Node& LevelUpCardLayout(LevelUpCard& view);
Node& LevelUpCardInfoLayout(LevelUpCardInfo& view);
Node& UIBattleFateCardLayout(UIBattleFateCard& view);

} // namespace Quorin

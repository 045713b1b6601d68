#pragma once

#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/run/IdolIcons.h"
#include "engine/input/Handlers.h"

namespace Quorin {

class TrialBattleEffect;

using TrialEffectPtr = std::shared_ptr<TrialBattleEffect>;

/// A run effect with its name, level and description.
class PassiveWithDesc final : public UIContent {
public:
    /// Optional.
    Image* Icon = nullptr;
    Text *Name = nullptr, *Level = nullptr;
    UISuperRichText* Desc = nullptr;

    void SetPassive(TrialEffectPtr effect);

private:
    void OnCreate() override;

    TrialEffectPtr eff;
};

/// The picture of a run effect.
class UIPassive final : public UIContent, public IPressHandler {
public:
    Image* Icon = nullptr;
    float alphaThreshold = 0.01f;
    Action Action_ClickTips;

    const TrialEffectPtr& GetTrialBattleEffect() const { return effect; }
    void SetTrialBattleEffect(TrialEffectPtr value);
    void Refresh();
    void OnPointerClick(const PointerEvent&) override { CallIfSet(Action_ClickTips); }

private:
    void OnCreate() override;

    TrialEffectPtr effect;
};

/// What shapes the run in play besides its heroes and equipment: effects, statues, faction and officer.
class UITrialEffect final : public Behaviour {
public:
    Node *EffectRows = nullptr, *EmptyMark = nullptr;
    std::vector<IdolIcon*> IdolIcons;
    Node* StatueInfo = nullptr;
    Text *StatueName = nullptr, *StatueLevel = nullptr, *StatueContent = nullptr;

    Image* FactionIcon = nullptr;
    Button* FactionBtn = nullptr;
    Node* FactionInfoObj = nullptr;
    Text *FactionName = nullptr, *FactionEffect = nullptr, *FactionInfoName = nullptr, *FactionInfoEffect = nullptr;

    Node *OfficerArea = nullptr, *OfficerInfo = nullptr;
    UIAwardCard* Officer = nullptr;
    Text *OfficerName = nullptr, *OfficerFunc = nullptr, *OfficerDesc = nullptr;
    Button* MaskBtn = nullptr;

    void Refresh();
    void ShowAwardCardInfo(const AwardCard& card);
    void HideAwardCardInfo();
    void ShowFacionInfo();
    void OnStatuesClick(const IdolInfo& idol);

private:
    void OnCreate() override;
    void RefreshEffects(const PlayerInfo& run);
    void RefreshFaction(const PlayerInfo& run);
    void RefreshOfficer(const PlayerInfo& run);
};

/// As wide as it is let be.
Node& PassiveWithDescLayout(PassiveWithDesc& view);
/// 88 square.
Node& UIPassiveLayout(UIPassive& view);
/// A panel of 1480 by 720.
Node& UITrialEffectLayout(UITrialEffect& view);

} // namespace Quorin

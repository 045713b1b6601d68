#pragma once

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class BattleResult;
class ChooseBtns;
class UITrialCardInfo;

/// Lists what a defeat will cost before it is accepted.
class AcceptBattleResult final : public Behaviour {
public:
    Node* DescList = nullptr;
    Button *ConfirmBtn = nullptr, *BackBtn = nullptr;
    Action OnConfirm;
    std::shared_ptr<Quorin::BattleResult> BattleResult;

    /// Stays hidden unless it is a defeat.
    void ShowAcceptBattleResult(std::shared_ptr<Quorin::BattleResult> result);

private:
    void OnCreate() override;
};

class EndTrialPopup final : public Behaviour {
public:
    Button *CancelEndTrialBtn = nullptr, *ConfirmEndTrialBtn = nullptr;
    Action Action_ConfirmEndTrial;

private:
    void OnCreate() override;
};

/// Offers a hero or a piece of equipment as a reward.
class BattleRewardHeroOrEquipInfo final : public Behaviour {
public:
    Quorin::UITrialCardInfo* UITrialCardInfo = nullptr;
    Quorin::ChooseBtns* ChooseBtns = nullptr;
    std::function<void(TrialElemPtr)> OnSelect;
    Action OnCloseUI;

    const TrialElemPtr& GetITrialCardElem() const;
    void SetITrialCardElem(TrialElemPtr elem);
    void ShowChooseBtns(bool show);
    void ClickSelect();
    void CloseUI();

private:
    void OnCreate() override;
};

/// One line of `AcceptBattleResult::DescList`.
Node& DescWithPointModel(const std::string& key);
Node& AcceptBattleResultLayout(AcceptBattleResult& view);
Node& EndTrialPopupLayout(EndTrialPopup& view);
Node& BattleRewardHeroOrEquipInfoLayout(BattleRewardHeroOrEquipInfo& view);

} // namespace Quorin

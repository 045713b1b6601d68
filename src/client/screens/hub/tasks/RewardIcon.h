#pragma once

#include "client/widgets/tips/PointerToFloatingWindow.h"
#include "data/rows/TaskRows.h"
#include "progression/tasks/TaskEnums.h"

namespace Quorin {

class Currency;
class CurrencyIcon;
class HeroIcon;
class SkeletonView;

/// One reward of the home base, which explains itself.
class RewardIcon final : public PointerToFloatingWindow {
public:
    static constexpr char BuildAniNAme[] = "building";
    static constexpr char OtherAniName[] = "icon";

    Button* IconBtn = nullptr;
    CurrencyIcon* Icon = nullptr;
    Text* Value = nullptr;
    Quorin::HeroIcon* HeroIcon = nullptr;
    Image *BuildingImg = nullptr, *FactionImg = nullptr;
    Node *CurrencyObj = nullptr, *BuildingObj = nullptr, *FacionObj = nullptr;
    // Optional
    SkeletonView* BreathLightAni = nullptr;
    Node* RewwardTips = nullptr;

    RewardTypeEnum RewardType = RewardTypeEnum::Currency;
    Action Action_Click;

    /// Whichever of the next four the type calls for. Throws for a currency that does not exist.
    void SetContent(RewardTypeEnum type, const TaskReward& reward);
    void SetCurrencyContent(const Currency& currency);
    void SetFactionContent(const std::string& factionID);
    void SetSceneContent(const std::string& buildingID);
    void SetHeroContent(const std::string& heroID);

    void SetBreathAni(bool on);
    /// Shows the mark of a reward that was received.
    void SetGetReward(bool received);
    void OnClick() { CallIfSet(Action_Click); }

    std::string FloatingTip() const override;
    FloatingStyle style() const override { return FloatingStyle::White; }

private:
    void OnCreate() override;
    void Show(RewardTypeEnum type, TaskReward reward);

    TaskReward content;
    std::string CurAniName;
};

/// 120 square.
Node& RewardIconLayout(RewardIcon& view);

/// What a currency, faction, building or hero is called in the current language.
std::string RewardName(RewardTypeEnum type, const std::string& key);
/// The hero at the level at which it would join a run.
HeroInfoPtr RewardHero(const std::string& heroID);

} // namespace Quorin

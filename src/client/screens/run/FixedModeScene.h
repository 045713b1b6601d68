#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class CrossFade;
class FactionEquipIcon;
class GeneralFlag;
class GeneralFrame;
class SkeletonView;
class UIHeroOrEquipCard;

/// The challenges of the training camp: set pieces with a given party, equipment and route. Each shows as a run that
/// is built here alone, and pays its chest once it has been won.
class FixedModeScene final : public UIContent {
public:
    /// Counted from 1.
    int CurFixdModeID = 1;
    /// The challenge shown, as a run of its own; the profile's run is not touched.
    std::shared_ptr<PlayerInfo> Info;
    /// Flag k stands for challenge k + 1.
    std::vector<GeneralFlag*> Flags;
    std::vector<FactionEquipIcon*> EquipIcons;
    std::vector<UIHeroOrEquipCard*> HeroCards;
    Text *TitleTxt = nullptr, *DescTxt = nullptr;
    CrossFade* Background = nullptr;
    Node* ChestArea = nullptr;
    SkeletonView* ChestAni = nullptr;
    Button* ChestBtn = nullptr;
    /// What the chest holds, shown while it cannot be opened.
    Node* RewardPreview = nullptr;
    Text *MedalText = nullptr, *CipeeText = nullptr, *HiralionText = nullptr;
    GeneralFrame* Frame = nullptr;
    /// Run on leaving, if set.
    Action Action_ExitScene;

    std::string ToModuleName() const override { return "Trial"; }

    /// From the training camp: the first challenge.
    void EnterScene();
    /// `number` is the challenge's, in decimal.
    void SelectFixedMode(const std::string& number);
    /// After a challenge's run has come to its end: records it as passed, and shows it.
    void CompleteBattle();
    void EnterRouteView();
    void ExitScene();
    void GetReward();
    void SelectEquip(const std::string& equipID, bool locked);
    void SelectHero(const TrialElemPtr& hero);
    void Refresh();
    void RefreshBoxReward();
    /// Once a view.
    void Init();

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void RefreshEquips();
    void RefreshHeros();
    void ShowDetails(TrialElemPtr elem);

    bool init = false;
};

Node& FixedModeSceneLayout(FixedModeScene& view);

} // namespace Quorin

#pragma once

#include <optional>
#include <vector>

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"
#include "data/Enums.h"

namespace Quorin {

class AwardCard;
class CrossFade;
class Dbase;
class EquipIcon;
class FactionFlag;
class GeneralFrame;
class HeroIcon;
class PartyFigures;
class UIAwardCard;

/// The first step of a run: its faction and heroes. Choices are kept as the profile's defaults until they are
/// confirmed.
class UIAdjustTeam final : public UIContent {
public:
    /// In the order of `FactionEnum`.
    std::vector<FactionFlag*> FactionFlags;
    std::vector<HeroIcon*> HeroIcons;
    std::vector<EquipIcon*> EquipIcons;
    Quorin::UIAwardCard* UIAwardCard = nullptr;
    CrossFade* Background = nullptr;
    PartyFigures* Party = nullptr;
    Text *FactionName = nullptr, *FactionEffect = nullptr, *SelectedCount = nullptr;
    Node *HeroContainer = nullptr, *EquipContainer = nullptr, *EquipLock = nullptr, *ChooseCampTip = nullptr;
    GeneralFrame* Frame = nullptr;

    std::string CurFaction;
    /// In the order in which they were picked.
    std::vector<std::string> CurSelectedHeros;

    std::string ToModuleName() const override { return "Trial"; }
    bool OnHardCoreMode() const;
    void EnterAdjustTeam();
    void RefreshScene();
    void RefreshEquips(const Dbase* = nullptr);
    void RefreshAwardCard(const Dbase* = nullptr);

    void SelectFaction(const std::string& faction);
    void OnClickHeroIcon(const HeroInfo& hero);
    void RightClick_HeroIcon(const HeroInfo& hero);
    void OnClickEquipIcon(const EquipPtr& equip, EquipType type = EquipType::Weapon);
    void Click_AwardCard();

    void EnterUISelectDifficulty();
    /// Without handing in the party.
    static void EnterModeLevelSelect();
    void ReturnToMainScene();

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsChosen(const std::string& heroID) const;
    void FetchSelectedHeros();
    void RefreshFaction();
    void RefreshFactionTexts();
    void RefreshHeros();
};

Node& UIAdjustTeamLayout(UIAdjustTeam& view);

} // namespace Quorin

#pragma once

#include <vector>

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class EquipIcon;
class GeneralFrame;
class HeroCard4PreparingBattle;

/// The party, its runes and its equipment, before a battle of a run.
class UIPrepareForBattle final : public UIContent {
public:
    Node *EquipIconTrans = nullptr, *EquipListBg = nullptr, *EquipsLockObj = nullptr;
    Text *RunePointsLimit = nullptr, *CurRunePoints = nullptr, *RunePointsWarning = nullptr;
    /// Says how many heroes of the run stand outside the party while it has room, as after hiring at a tavern.
    Node* ReserveObj = nullptr;
    Text* ReserveHint = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;
    std::vector<EquipIcon*> EquipIcons;
    std::vector<HeroCard4PreparingBattle*> HeroCards;

    std::string ToModuleName() const override { return "TeamHero"; }

    void EnterUIPrepareForBattle();
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);
    void Refresh();
    void RefreshHeros();
    void RefreshEquips();

    void ShowHeroDtails(int slot);
    void ShowEquipDtails(int slot);
    void ShowRuneDetails(HeroInfoPtr hero);
    void ClickRune(const HeroInfoPtr& hero, int slotIndex);
    void SelBattleCard(const HeroInfoPtr& hero, int n);

    void EnterBattleScence();
    void StartTestBossBattle();
    void ReturnToHall();

private:
    void OnCreate() override;
    bool RunesOverLimit() const;
    void RefreshReserveHint();
    /// Without a type, that of the current card.
    void StartBattle(std::optional<std::string> battleType);

    std::shared_ptr<PlayerInfo> pinfo;
};

Node& UIPrepareForBattleLayout(UIPrepareForBattle& view);

} // namespace Quorin

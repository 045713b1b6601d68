#pragma once

#include "client/screens/heroes/HeroServiceView.h"

namespace Quorin {

class GeneralFrame;
class HeroListWithTopElems;

/// The party above the run's heroes, beside the details of one: before a battle, at a portal and at a priest's.
class UIHeroInfo final : public HeroServiceView {
public:
    HeroListWithTopElems* HeroList = nullptr;
    GeneralFrame* Frame = nullptr;
    /// Card types and runes are changed on the client's copy alone.
    bool ForGuide = false;
    /// The party slot that is selected whenever the run is set.
    int HeroTopIndex = 0;

    void EnterUIHeroInfo();
    void EnterUIHeroOps(HeroInfoMode value);
    void SetForGuide() { ForGuide = true; }

    HeroInfoMode GetMode() const { return mode; }
    /// The list follows when the run is next set.
    void SetMode(HeroInfoMode value);
    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);
    const HeroInfoPtr& CurrentHero() const { return currentHero; }
    /// Null stands for the first living hero.
    void SetCurrentHero(HeroInfoPtr hero);
    int CurrentSelectedInParty() const;
    void SetCurrentSelectedInParty(int slot);

    void SelInParty(int slot);
    /// Puts the hero into the selected slot; null empties the slot.
    void SelOutParty(HeroInfoPtr hero);
    void SelBattleCard(int cardIndex);
    void OnClickRune(int slot);
    void ClickRune(HeroInfoPtr hero, int slot);
    void Close();
    void Reture();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowOutcome(HeroInfoPtr hero) override;
    void ShowRun(std::shared_ptr<PlayerInfo> run);
    void ShowParty();

    HeroInfoPtr currentHero;
    std::shared_ptr<PlayerInfo> playerInfo;
    HeroInfoMode mode = HeroInfoMode::Normal;
};

Node& UIHeroInfoLayout(UIHeroInfo& view);

} // namespace Quorin

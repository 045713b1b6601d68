/*
 * Declares the hero service screen that works without a party: it keeps the run and the mode,
 * while the heroes and the current hero are read from its widgets.
 */
#pragma once

#include "client/screens/heroes/HeroServiceView.h"

namespace Quorin {

class GeneralFrame;
class HeroList;

/// The services for heroes on their own, without the party.
class UIHeroOps final : public HeroServiceView {
public:
    // The member bears the name of its type, so the type must be qualified here.
    Quorin::HeroList* HeroList = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;

    void EnterUIHeroOps(HeroInfoMode value);

    HeroInfoMode GetMode() const { return mode; }
    // Values outside the enum's range are ignored.
    void SetMode(HeroInfoMode value);
    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> run);
    // Refers to the list widget's own vector, so it changes with the next SetHis.
    const std::vector<HeroInfoPtr>& GetHis() const;
    /// There must be at least one.
    void SetHis(std::vector<HeroInfoPtr> heroes);
    const HeroInfoPtr& GetHeroInfo() const;
    void SetHeroInfo(HeroInfoPtr hero);

    void OnSelHeroInfo(HeroInfoPtr hero) { SetHeroInfo(std::move(hero)); }
    void OnClickRune(int slot);
    void OnClickNextBtn();

private:
    void OnCreate() override;
    void ShowOutcome(HeroInfoPtr hero) override;

    std::shared_ptr<PlayerInfo> playerInfo;
    HeroInfoMode mode = HeroInfoMode::Normal;
};

Node& UIHeroOpsLayout(UIHeroOps& view);

} // namespace Quorin
